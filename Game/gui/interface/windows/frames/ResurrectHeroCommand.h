#pragma once
// The console command that buys a dead hero back as the player does at a temple:
//
//     zqResurrectHero TYPE    opens the graveyard panel at the player's first building that raises
//                             the dead (one with a grave extender, such as the temple), picks the
//                             first dead hero of the unit type TYPE that it lists and presses the
//                             panel's resurrect: the resurrection is the panel's user action, so
//                             the hero rises at that building on every peer, in the next step,
//                             and the player's kingdom pays his price then. The answer says the
//                             order went out ("ordered at temple for 70 gold"). No such building,
//                             no such dead hero, a price the kingdom cannot pay (the panel's
//                             button is inactive), or an order of that hero that has not run yet
//                             is a console error, and nothing is ordered.
#include "Game/Utility/ConsoleCommand.h"

namespace Game::Ui {

// Registers "zqResurrectHero".
void RegisterResurrectHeroCommand();

}  // namespace Game::Ui

namespace xConsole {

class eAtom_zqResurrectHero : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
