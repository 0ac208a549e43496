/*
 * Compiles to a call without arguments whose atom replaces the error value with true at each
 * evaluation, so the term holds whatever the state of the world is.
 */
#include "Game/TriggersSystem/Conditions/SC_Autolaunch.h"

#include "engine/scene/ScriptCompiler.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

SC_Autolaunch::eInfo& SC_Autolaunch::Info() {
    static eInfo info("Autolaunch", []() -> xHelper::eScriptTerm* { return new SC_Autolaunch; });
    return info;
}

void SC_Autolaunch::Store(xHelper::eCompiler& compiler) { compiler << " {" << AUTOLAUNCH_ATOM << "}"; }

int eAtom_SC_Autolaunch::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    PackVerdict(result, true);
    return 0;
}

}  // namespace Game::TriggerSystem
