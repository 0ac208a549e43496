#pragma once
// The console commands that read and set the kingdoms' treasuries ("money" or "wood"):
//
//   zqSetKingdomTreasure KINGDOM TREASURE AMOUNT
//   zqSetKingdomGold KINGDOM AMOUNT              the same for "money"
//   zqSetPlayerGold AMOUNT                       the same for the current player's kingdom
//                                                (nothing without a current player)
//   zqGetKingdomTreasure KINGDOM TREASURE        prints the amount
//
// A setting is a user action (SetKingdomTreasureUserAction): every peer applies it in lock-step,
// so it works in a multiplayer game too; it is checked when it executes.
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqSetKingdomTreasure : public Utility::eConsoleCommand<3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqSetKingdomGold : public Utility::eConsoleCommand<2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqSetPlayerGold : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqGetKingdomTreasure : public Utility::eConsoleCommand<2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

}  // namespace xConsole
