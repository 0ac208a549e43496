/*
 * Two console commands that each print one number taken from the infrequent-update manager. Each
 * looks the installed manager up when it runs and keeps no pointer to it, so with none installed
 * it prints 0. The count goes to the console as text, while the result value is set the same way
 * in every case.
 */
#include "Game/SceneExtenders/InfrequentQuantCommands.h"

#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/ToString.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"
#include "engine/script/Arguments.h"

namespace Game {
namespace {

void PrintCount(int count) { xConsole::eWriter(xConsole::MODE_NORMAL) << ToString(count, false) << "\n"; }

}  // namespace

int eAtom_zqInfrequentQuantManagerSubscribers::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const InfrequentQuantManager* manager = InfrequentQuantManager::Instance();
    PrintCount(manager ? manager->SubscribersCount() : 0);
    return 0;
}

int eAtom_zqInfrequentQuantManagerSections::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const InfrequentQuantManager* manager = InfrequentQuantManager::Instance();
    // A section whose members have all left is still counted until the next processing of game
    // time deletes it.
    PrintCount(manager ? manager->SectionsCount() : 0);
    return 0;
}

void RegisterInfrequentQuantCommands() {
    xConsole::StaticBase().AtomRegister("zqInfrequentQuantManagerSubscribers",
                                        []() -> xScript::eAtom* { return new eAtom_zqInfrequentQuantManagerSubscribers; });
    xConsole::StaticBase().AtomRegister("zqInfrequentQuantManagerSections",
                                        []() -> xScript::eAtom* { return new eAtom_zqInfrequentQuantManagerSections; });
}

}  // namespace Game
