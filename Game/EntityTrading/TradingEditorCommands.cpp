/*
 * Makes the two editor windows reachable from the console: each command toggles the dialog
 * registered under its editor's NAME, so command and registration must use the same constant.
 */
#include "Game/EntityTrading/TradingEditor.h"
#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/ToggleToolWindow.h"

namespace xConsole {

class eAtom_zqTradingEditor : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        return Utility::ToggleToolWindow(result, "zqTradingEditor", "edits the shops", Game::Trading::GlobalTradingEditor::NAME);
    }
};

class eAtom_zqMissionTradingEditor : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        return Utility::ToggleToolWindow(result, "zqMissionTradingEditor", "edits the shops",
                                         Game::Trading::MissionTradingEditor::NAME);
    }
};

}  // namespace xConsole

namespace Game::Trading {

void RegisterTradingEditors() {
    // The infos are static, so they are built once and outlive this call. The functions in them
    // create a window only when they are run, not at registration.
    static xUi::eDialogInfo global(GlobalTradingEditor::NAME, []() -> xUi::eDialog* { return new GlobalTradingEditor; });
    static xUi::eDialogInfo mission(MissionTradingEditor::NAME, []() -> xUi::eDialog* { return new MissionTradingEditor; });
    xUi::RegisterDialog(global);
    xUi::RegisterDialog(mission);
    // The commands follow the dialogs, so that no command can ask for a window whose name is not
    // registered yet.
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqTradingEditor>("zqTradingEditor");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqMissionTradingEditor>("zqMissionTradingEditor");
}

}  // namespace Game::Trading
