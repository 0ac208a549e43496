/*
 * Drives the lords panel from the console, so that a summon goes through the same panel calls as
 * the player's click. The refusals come first, before a window is touched: a multiplayer game,
 * then a lord who already stands or has fallen. After that the panel is opened if need be, its
 * list is searched for the mission, and the lord is selected and summoned.
 */
#include "Game/gui/interface/windows/frames/SummonLordCommand.h"

#include <string>

#include "Game/Utility/RefusedInMultiplayer.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/LordsSelectionPanel.h"
#include "Game/gui/interface/windows/utils/lordHelpers.h"
#include "Game/user/LordRecord.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace Game::Ui {

void RegisterSummonLordCommand() { Utility::RegisterConsoleCommand<xConsole::eAtom_zqSummonLord>("zqSummonLord"); }

}  // namespace Game::Ui

namespace xConsole {

int eAtom_zqSummonLord::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    std::string mission;
    if (!xScript::GetStringArgument(mission, args[0], "1")) return 0;
    if (Utility::RefusedInMultiplayer("zqSummonLord", "a summon changes the world on this peer alone")) return 0;
    // A lord the kingdom has is not offered again, whatever hall stands: that is why, not the hall.
    switch (Game::Ui::KingdomLordPlace(mission)) {
        case Game::Ui::LordPlace::Standing:
            eWriter(MODE_ERROR) << "zqSummonLord: the lord of the mission \"" << mission << "\" already stands in this mission" << endl;
            return 0;
        case Game::Ui::LordPlace::Fallen:
            eWriter(MODE_ERROR) << "zqSummonLord: the lord of the mission \"" << mission << "\" has fallen in this mission" << endl;
            return 0;
        case Game::Ui::LordPlace::Absent: break;
    }
    Game::Ui::MainGameWindow* window = Game::Ui::MainGameWindow::Existing();
    Game::Ui::LordsSelectionPanel* panel = window ? &window->GetLordsPanel() : nullptr;
    // A panel that is already open is used as it stands, and the key's opening is tried only for a
    // closed one. The window is not null in that call, because a null window gives a null panel,
    // which is tested first.
    if (!panel || (!panel->IsOpen() && !window->OpenLordsSelectionFromKey())) {
        eWriter(MODE_ERROR) << "zqSummonLord: no hall of lords of the player can summon" << endl;
        return 0;
    }
    const Game::LordRecord* offered = nullptr;
    // Only whether a match exists matters here; the selection below goes by mission name.
    for (const Game::LordRecord& lord : panel->GetLords())
        if (lord.mission.str() == mission) offered = &lord;
    if (!offered) {
        eWriter(MODE_ERROR) << "zqSummonLord: no lord of the mission \"" << mission << "\" can be summoned" << endl;
        return 0;
    }
    // The summon takes no argument and acts on the selected lord, so the selection has to come
    // first.
    panel->SelectLord(mission);
    panel->OnSummonSelectedLord();
    return 0;
}

}  // namespace xConsole
