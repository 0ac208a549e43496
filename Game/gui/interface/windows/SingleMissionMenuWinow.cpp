/*
 * Turns the buttons of the single missions' menu into events. RegisterActions hands the actions
 * manager one object per button, each bound at compile time to a free function, and those
 * functions send the event that asks for the next screen. The window decides which buttons are
 * usable when it opens and which keys stand in for a button press; it keeps no game state of its
 * own.
 */
#include "Game/gui/interface/windows/SingleMissionMenuWinow.h"

#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/SaveLoad/LastSaveNames.h"
#include "Game/gui/WorldQueries.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/MenuKeys.h"
#include "Game/gui/interface/windows/MissionLoadWindow.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Ui {

namespace {

// The function is a template argument, so an instance needs no field for it, and the component and
// event arguments of ActionExecute are ignored.
template <void (*RUN)()>
class SingleMenuCall : public GUI::Action {
public:
    explicit SingleMenuCall(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        RUN();
    }
};

void SingleMenuBackToMain() { eEvent(SingleMissionMenuWinow::EV_BACK_TO_MAIN_MENU).Send(); }

void SingleMenuRequestLoadDialog() {
    // Sent twice: the first leaves the menu's state, the second opens the dialog from the state reached.
    for (int i = 0; i < 2; ++i)
        eEvent(SingleMissionMenuWinow::EV_LOAD_MISSION_DLG, new xScene::eIntEventData(MissionLoadWindow::GDOM_MENU)).Send();
}

void SingleMenuSelectNew() { eEvent(SingleMissionMenuWinow::EV_OPEN_SINGLE_SELECT_MISSION).Send(); }

void SingleMenuContinue() {
    SingleMenuRequestLoadDialog();
    // The dialog is requested first because LoadLastSave is called on its window; when that window
    // has no instance, nothing more is done.
    if (MissionLoadWindow* load = MissionLoadWindow::Instance()) load->LoadLastSave(false);
}

}  // namespace

void SingleMissionMenuWinow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new SingleMenuCall<&SingleMenuBackToMain>("SingleMenuBack"));
    actions.RegisterAction(new SingleMenuCall<&SingleMenuRequestLoadDialog>("SingleMenuLoad"));
    actions.RegisterAction(new SingleMenuCall<&SingleMenuSelectNew>("SingleMenuSelect"));
    actions.RegisterAction(new SingleMenuCall<&SingleMenuContinue>("SingleMenu_ContinueGame"));
}

SingleMissionMenuWinow::SingleMissionMenuWinow()
    : BaseWindow(kWindowName),
      m_backspaceKey(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_BACKSPACE)), this, "but_back"),
      m_escapeKey(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_ESCAPE)), this, "but_back") {}

bool SingleMissionMenuWinow::OpenSingleMenu() {
    const bool opened = Open(2, 0);
    const bool saves = HasSavedGames(false);
    // Continue needs a remembered name as well as a save: with saves present but an empty name,
    // "but_continue" is off while "but_load_mission" stays on.
    SetChildActive("but_continue", saves && !SaveLoad::LastSingleSaveName().Get().empty());
    SetChildActive("but_load_mission", saves);
    return opened;
}

int SingleMissionMenuWinow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    MenuKeys::MoveFocusOnPlainRelease(*this, event);
    // Both keys press the same button, and Enter is looked at only when neither of them took the
    // event.
    if (m_backspaceKey.Process(event) || m_escapeKey.Process(event)) return 2;
    MenuKeys::WorkFocusedOnEnter(*this, event);
    return 2;
}

}  // namespace Game::Ui
