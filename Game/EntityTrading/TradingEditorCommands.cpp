#include "Game/EntityTrading/TradingEditor.h"
#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/RefusedInMultiplayer.h"
#include "engine/script/Arguments.h"
#include "engine/ui/WindowToggle.h"

namespace xConsole {

namespace {

// The editors change the scene's shops on this peer alone.
int ToggleTradingEditor(xDda::eValue& result, const char* command, const char* window) {
    xScript::SetErr(result);
    if (Utility::RefusedInMultiplayer(command, "edits the shops")) return 0;
    result = xDda::eValue();
    xUi::WindowToggle(window);
    return 0;
}

}  // namespace

class eAtom_zqTradingEditor : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        return ToggleTradingEditor(result, "zqTradingEditor", Game::Trading::GlobalTradingEditor::NAME);
    }
};

class eAtom_zqMissionTradingEditor : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        return ToggleTradingEditor(result, "zqMissionTradingEditor", Game::Trading::MissionTradingEditor::NAME);
    }
};

}  // namespace xConsole

namespace Game::Trading {

void RegisterTradingEditors() {
    static xUi::eDialogInfo global(GlobalTradingEditor::NAME, []() -> xUi::eDialog* { return new GlobalTradingEditor; });
    static xUi::eDialogInfo mission(MissionTradingEditor::NAME, []() -> xUi::eDialog* { return new MissionTradingEditor; });
    xUi::RegisterDialog(global);
    xUi::RegisterDialog(mission);
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqTradingEditor>("zqTradingEditor");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqMissionTradingEditor>("zqMissionTradingEditor");
}

}  // namespace Game::Trading
