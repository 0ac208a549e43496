/*
 * Runs the in-mission menu: it opens the window with buttons suited to the current mode and
 * handles its keys. The button work is done by four registered actions, each wrapping a plain
 * function that opens another window or sends an event. Both the button states and several actions
 * depend on two questions, whether the strategic map is open and whether a multiplayer session
 * exists.
 */
#include "Game/gui/interface/windows/IngameMenuWindow.h"

#include <memory>

#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/GameStates/BoolEventData.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/Utility/StringEventData.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/MenuKeys.h"
#include "Game/gui/interface/windows/MissionSaveWindow.h"
#include "Game/gui/interface/windows/OptionsWindow.h"
#include "Game/gui/interface/windows/StrategicMapWindow.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Scene.h"

namespace Game::Ui {

namespace {

// An action that runs one function.
template <void (*RUN)()>
class IngameMenuCall : public GUI::Action {
public:
    // The function to run is a template argument, so each action is its own type and only the name
    // is passed at construction.
    explicit IngameMenuCall(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        RUN();
    }
};

void IngameOpenSaveWindow() {
    if (MissionSaveWindow* window = MissionSaveWindow::Instance()) window->Show();
}

// The strategic map is looked up again for each send, so the second event reports the state that
// the first one left behind.
void IngameRequestLoadDialog() {
    // Sent twice: the first leaves the play state, the second opens the dialog from the state reached.
    for (int i = 0; i < 2; ++i)
        eEvent(IngameMenuWindow::EV_LOAD_MISSION_DLG, new BoolEventData(IsStrategicMapOpen())).Send();
}

void IngameOpenOptions() {
    // In multiplayer the options window is opened directly and no event is sent; single play goes
    // through the event instead.
    if (Multiplayer::Initialized()) {
        if (OptionsWindow* options = OptionsWindow::Instance()) options->OpenOptions();
        return;
    }
    eEvent(IngameMenuWindow::EV_OPTIONS).Send();
}

// Does nothing without a scene. In multiplayer the same action sends the way-back event with an
// empty text rather than reloading the mission.
void IngameRestartMission() {
    if (!xScene::eScene::the) return;
    if (IngameMenuWindow* menu = IngameMenuWindow::Existing(); menu && menu->IsOpened()) menu->Close();
    if (Multiplayer::Initialized()) {
        eEvent(IngameMenuWindow::EV_BACK, new StringEventData()).Send();
        return;
    }
    const xScene::eLocation location = xScene::eScene::the->Location();
    eEvent(IngameMenuWindow::EV_LOAD_SELECTED_MISSION, new LocationEventData(location)).Send();
}

}  // namespace

bool IsStrategicMapOpen() { return GUI::Application::Instance().FindOpenWindow(StrategicMapWindow::kWindowName) != nullptr; }

void IngameMenuWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new IngameMenuCall<&IngameRequestLoadDialog>("IngameLoadMissionAction"));
    actions.RegisterAction(new IngameMenuCall<&IngameOpenSaveWindow>("IngameSaveMissionAction"));
    actions.RegisterAction(new IngameMenuCall<&IngameOpenOptions>("IngameOpenOptionsAction"));
    actions.RegisterAction(new IngameMenuCall<&IngameRestartMission>("MissionRestartAction"));
}

IngameMenuWindow::IngameMenuWindow()
    : BaseWindow(kWindowName),
      GamePauser(kWindowName),
      m_escapeKey(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_ESCAPE)), this, "but_return_to_game"),
      m_backspaceKey(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_BACKSPACE)), this, "but_return_to_game") {}

bool IngameMenuWindow::Open() {
    bool saving = false;
    // These defaults are the strategic map case: loading only. The session is not queried there,
    // so the restart button stays visible but inactive.
    bool loading = true;
    bool multiplayer = false;
    if (!IsStrategicMapOpen()) {
        multiplayer = Multiplayer::Initialized();
        saving = !multiplayer;
        loading = !multiplayer;
    }
    // Picks the two-argument overload that the header brings in with its using declaration.
    const bool opened = Open(2, 0);
    SetChildActive("but_save_game", saving);
    SetChildActive("but_load_game", loading);
    SetChildActive("but_options", true);
    SetChildActive("but_restart_mission", saving && !multiplayer);
    SetChildActive("but_back2serverselect", multiplayer);
    SetChildVisible("but_restart_mission", !multiplayer);
    SetChildVisible("but_back2serverselect", multiplayer);
    return opened;
}


// The base window goes first, and only its result 2 ends the handling. After that, key events
// yield 2 even when no shortcut or focus move applied, while other input yields 0.
int IngameMenuWindow::OnInput(const GUI::InputEvent& event) {
    if (BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    if (m_escapeKey.Process(event) || m_backspaceKey.Process(event)) return 2;
    MenuKeys::MoveFocusOnPlainRelease(*this, event);
    MenuKeys::WorkFocusedOnEnter(*this, event);
    return 2;
}

}  // namespace Game::Ui
