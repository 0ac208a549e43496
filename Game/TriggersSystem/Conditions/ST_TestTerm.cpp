/*
 * Answers whether the scene is in game mode, through a term and an atom that take no arguments.
 */
#include "Game/TriggersSystem/Conditions/ST_TestTerm.h"

#include "engine/scene/Scene.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

ST_TestTerm::eInfo& ST_TestTerm::Info() {
    static eInfo info("Mission start", []() -> xHelper::eScriptTerm* { return new ST_TestTerm; });
    return info;
}

void ST_TestTerm::Store(xHelper::eCompiler& compiler) { compiler << " {" << MISSION_STARTED_ATOM << "}"; }

int eAtom_is_mission_started::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    // The scene pointer is tested first, so with no scene the verdict is false and nothing is
    // dereferenced.
    PackVerdict(result, xScene::eScene::the && xScene::eScene::the->GameMode());
    return 0;
}

}  // namespace Game::TriggerSystem
