#pragma once
// The console command that summons a campaign lord as the player does at a hall of lords:
//
//     zqSummonLord MISSION    opens the lords panel for the player's first hall of lords that can
//                             summon (as the lords key does), picks the stored lord of that
//                             mission and presses the panel's summon: the lord steps out at the
//                             hall's door and his price is paid. Refused in a multiplayer game (a
//                             summon changes the world on this peer alone); a hall that cannot
//                             summon, or a lord the panel does not offer, is a console error.
#include "Game/Utility/ConsoleCommand.h"

namespace Game::Ui {

// Registers "zqSummonLord".
void RegisterSummonLordCommand();

}  // namespace Game::Ui

namespace xConsole {

class eAtom_zqSummonLord : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
