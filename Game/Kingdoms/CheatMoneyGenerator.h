#pragma once
// A test cheat of the daily income: zqCheatMoneyGenaratorMulti "<kingdom>" <percent> <seconds>
// gives the kingdom a money bonus of that percent for that many seconds of game time (nothing
// when no such kingdom). It changes what every peer pays, outside the user actions, so a
// multiplayer game refuses it with a console error.
#include <string>

#include "Game/Utility/ConsoleCommand.h"

namespace Game {

// The command's work; false when refused or the kingdom is missing.
bool CheatMoneyGeneratorMulti(const std::string& kingdom, float percent, float seconds);

}  // namespace Game

namespace xConsole {

class eAtom_zqCheatMoneyGenaratorMulti : public Utility::eConsoleCommand<3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
