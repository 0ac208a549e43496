#pragma once
// The tunables of the target managers. The three below steer what heroes choose: a change is
// refused in a multiplayer game (RegisterTargetManagerTunables classes them so, and registers the
// local "zqHeroMonsterTargetManager_DumpInfo", false, which nothing reads).
#include "engine/core/SetVariable.h"

namespace Game::AI {

// The owner's level is capped at this in the flag terms ("zqTargetManager_maxHeroLevel", 20).
xSet::eInt& MaxHeroLevel();
// The flag terms' multiplier when the owner's kingdom has a statue ("zqStatueAllure", 1.2).
xSet::eFloat& StatueAllure();
// The whole score of a casting task ("zqHeroTargetManager_CastingTask_TotalAllure", 50.0).
xSet::eFloat& CastingTaskTotalAllure();

void RegisterTargetManagerTunables();

}  // namespace Game::AI
