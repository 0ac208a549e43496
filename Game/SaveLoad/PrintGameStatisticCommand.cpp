/*
 * Prints the statistics that GameStatistic::Get() returns; when it returns null nothing is
 * printed, and the command returns 0 either way.
 */
#include "Game/SaveLoad/PrintGameStatisticCommand.h"

#include "Game/SaveLoad/GameStatistic.h"
#include "engine/script/Arguments.h"

namespace xConsole {

int eAtom_zqPrintGameStatistic::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    if (const Game::GameStatistic* statistic = Game::GameStatistic::Get()) statistic->Print();
    return 0;
}

}  // namespace xConsole
