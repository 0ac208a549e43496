/*
 * Defines the target managers' tunables, each through one accessor that holds its name and
 * default, so that scorers and registration share them.
 */
#include "Game/AI/TargetManager/TargetManagerTunables.h"

#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"

namespace Game::AI {

xSet::eInt& MaxHeroLevel() { return xSet::RegisterInt("zqTargetManager_maxHeroLevel", 20); }
xSet::eFloat& StatueAllure() { return xSet::RegisterFloat("zqStatueAllure", 1.2f); }
xSet::eFloat& CastingTaskTotalAllure() { return xSet::RegisterFloat("zqHeroTargetManager_CastingTask_TotalAllure", 50.0f); }

// Going through the accessors registers the variables and classes them in one step, without
// repeating a name or default.
void RegisterTargetManagerTunables() {
    SimulationTunable(MaxHeroLevel());
    SimulationTunable(StatueAllure());
    SimulationTunable(CastingTaskTotalAllure());
    // Debug output the monsters' scorer once had; nothing reads it.
    LocalTunable(xSet::RegisterBool("zqHeroMonsterTargetManager_DumpInfo", false));
}

}  // namespace Game::AI
