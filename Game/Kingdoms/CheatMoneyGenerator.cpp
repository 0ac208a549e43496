/*
 * Reads the three arguments of the console command and starts the bonus through the named
 * kingdom's SetMoneyPercent. The multiplayer test comes before the lookup, so a refused call
 * touches no kingdom.
 */
#include "Game/Kingdoms/CheatMoneyGenerator.h"

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Arguments.h"

namespace Game {

bool CheatMoneyGeneratorMulti(const std::string& kingdom, float percent, float seconds) {
    if (Multiplayer::Initialized()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "zqCheatMoneyGenaratorMulti is not allowed in a multiplayer game" << xConsole::endl;
        return false;
    }
    const Kingdoms* kingdoms = Kingdoms::Get();
    Kingdom* found = kingdoms ? kingdoms->FindKingdomByName(kingdom) : nullptr;
    if (!found) return false;
    // Replaces the percent and deadline of a bonus still running; the two do not add up.
    found->SetMoneyPercent(percent, seconds);
    return true;
}

}  // namespace Game

namespace xConsole {

int eAtom_zqCheatMoneyGenaratorMulti::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string kingdom;
    float percent = 0.0f;
    float seconds = 0.0f;
    // The count is tested first, so the three arguments are read only when they exist.
    if (args.size() < 3 || !xScript::GetStringArgument(kingdom, args[0], "1") || !xScript::GetFloatArgument(percent, args[1], "2") ||
        !xScript::GetFloatArgument(seconds, args[2], "3"))
        return 0;
    Game::CheatMoneyGeneratorMulti(kingdom, percent, seconds);
    return 0;
}

}  // namespace xConsole
