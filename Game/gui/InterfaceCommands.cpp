/*
 * Carries out three console commands that act on the whole interface, and registers them with
 * three more that belong to single panels. Each Execute follows one path: SetErr fills the result,
 * the first argument is parsed as a bool, and a failed parse returns before anything is changed.
 * The parsed bool then goes to the windows and cursor, to the input lock, or to a property of the
 * scene view. Every path returns 0 and leaves the result as SetErr made it, so the result does not
 * tell a caller whether the change took effect.
 */
#include "Game/gui/InterfaceCommands.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/HintWindow.h"
#include "GUI/SystemLevel/Windows/LogicWindowRegistrator.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/EventLogCommands.h"
#include "Game/gui/interface/windows/frames/HintActiveCommand.h"
#include "Game/gui/interface/windows/multiplayer/WaitLaggedCommand.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/dda/ItemNotFound.h"
#include "engine/dda/Service.h"
#include "engine/script/Arguments.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/SceneControl.h"
#include "engine/ui/SceneView.h"

namespace xConsole {

namespace {
// Sent with both the lock and the unlock event, so the two carry the same requester name.
constexpr const char* LOCK_REQUESTER = "eAtom_zqLockGuiInput";
constexpr const char* SHUTTER_PATH = "shutter/on";
}  // namespace

int eAtom_zqGUIVisible::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    bool visible = false;
    if (!xScript::GetBoolArgument(visible, args[0], "")) return 0;
    // Only the property change and the hint window depend on the interface being up. The active
    // flag, the cursor and the event below are handled in either case.
    if (Game::IsGUIInitialized()) {
        { GUI::AutoChangeProperty(Game::Ui::MainGameWindow::kWindowName).SetBool("visible", visible); }
        if (GUI::HintWindow* hint = GUI::LogicWindowRegistrator<GUI::HintWindow>::Get()) {
            hint->SetEnabled(visible);
            // A hint already on screen is closed as well as disabled.
            if (!visible) hint->Close();
        }
    }
    Game::Ui::MainGameWindow::SetActive(visible);
    xUi::xCursor::Show(visible ? 0 : 2);
    eEvent(Game::Ui::EV_GUI_VISIBLE, new Game::Ui::GuiVisibleEventData(visible)).Send();
    return 0;
}

int eAtom_zqLockGuiInput::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    bool lock = false;
    if (!xScript::GetBoolArgument(lock, args[0], "")) return 0;
    GUI::Application& application = GUI::Application::Instance();
    if (lock) {
        eEvent(7200030, new Game::Ui::InputLockEventData(LOCK_REQUESTER, 3)).Send();
        application.BlockInput(Game::Ui::INPUT_LOCK_ALL);
    } else {
        eEvent(Game::Ui::EV_INPUT_UNLOCK, new Game::Ui::InputLockEventData(LOCK_REQUESTER, 0)).Send();
        // ~0u has all 32 bits set, which is more than the 0xff used for locking, so this also
        // covers bits that were blocked through other calls.
        application.UnblockInput(~0u);
    }
    xSceneControl::DisableControl(!lock);
    return 0;
}

int eAtom_zqGuiShutter::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    bool on = false;
    if (!xScript::GetBoolArgument(on, args[0], "")) return 0;
    xSceneControl::eSceneView* view = xSceneControl::View();
    // The null test comes first, so the view is not dereferenced when there is none. A missing
    // view and a refused property end in the same logged error.
    if (!view || !xDda::xService::Set(xDda::xService::eProperty(*view, SHUTTER_PATH), xDda::eValue::Of(on)))
        xDebug::Error("gui/InterfaceCommands", 0, xDda::GetItemNotFoundMsg("Property", SHUTTER_PATH));
    return 0;
}

}  // namespace xConsole

namespace Game::Ui {

void RegisterInterfaceCommands() {
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqGUIVisible>("zqGUIVisible");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqLockGuiInput>("zqLockGuiInput");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqGuiShutter>("zqGuiShutter");
    Utility::RegisterConsoleCommand<xConsole::eAtom_evWaitLagged>("evWaitLagged");
    Utility::RegisterConsoleCommand<xConsole::eAtom_hintActive>("hintActive");
    Utility::RegisterConsoleCommand<xConsole::eAtom_eventLogVisible>("eventLogVisible");
}

}  // namespace Game::Ui
