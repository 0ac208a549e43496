#pragma once
// The unit AI's tunables (console set-variables), registered by Game::RegisterAI. The accessors
// register on first use, so code that runs before the area's registration finds the defaults.
#include "engine/core/SetVariable.h"

namespace Game::AI {

// Think period in seconds ("zqBehaviour_UpdatePeriod", 0.1).
xSet::eFloat& BehaviourUpdatePeriod();
// Probability that a due think happens ("zqBehavoiur_UpdateFrequency", 1.0; the name as players know it).
xSet::eFloat& BehaviourUpdateFrequency();
// Period of the elixir check ("zqBehaviour_UseElixirPeriod", 10.0).
xSet::eFloat& BehaviourUseElixirPeriod();
// Base period of a hero's idle remark ("zqBehaviour_HeroAskPeriod", 30.0).
xSet::eFloat& BehaviourHeroAskPeriod();
// Least time in safety mode ("Behaviour_SafetyTimer", 5.0).
xSet::eFloat& BehaviourSafetyTimer();

// Seconds a limited pursuit lasts ("zqPursueTask_LimitTime", 20.0).
xSet::eFloat& PursueLimitTime();
// Share of its maximum health, in percent, at or below which a unit may be healed
// ("zqHealEntity_PercentHealth", 95.0).
xSet::eFloat& HealEntityPercentHealth();
// The bold waypoint walk: seconds between two looks for enemies ("zqWaypointBoldTask_UpdateTime",
// 1.0), the radius of that look ("zqWaypointBoldTask_InternalRadius", 15.0) and how far from its
// waypoint a fight may draw the unit ("zqWaypointBoldTask_ExternalRadius", 20.0).
xSet::eFloat& WaypointBoldUpdateTime();
xSet::eFloat& WaypointBoldInternalRadius();
xSet::eFloat& WaypointBoldExternalRadius();
// The protector's leash to a unit it follows ("zqProtectEntityTask_DeltaDistance", 5.0) and the
// guard radius of a protect reward ("zqProtectFlag_GuardRadius", 20.0; 1.5 times around a building).
xSet::eFloat& ProtectEntityDeltaDistance();
xSet::eFloat& ProtectFlagGuardRadius();
// The roaming of hero-like monsters: seconds between two looks for work ("zqHuntingTask_UpdateTime",
// 0.5) and the bounds of the distance walked ("zqHuntingTask_MinDistance" 12.0,
// "zqHuntingTask_MaxDistance" 20.0); the heroes' roaming looks every
// "zqSearchAdventureTask_UpdateTime" seconds (0.5).
xSet::eFloat& HuntingUpdateTime();
xSet::eFloat& HuntingMinDistance();
xSet::eFloat& HuntingMaxDistance();
xSet::eFloat& SearchAdventureUpdateTime();

// Every tunable of the behaviours and the tasks, with its default. The five behaviour tunables and
// the tasks' floats steer the simulation: a change is refused in a multiplayer game.
// A unit going into or out of a building: seconds to fade out or in fully
// ("zqUnit_DisappearanceTimeInBuilding", 1.0) and the opacity bounds of the fade
// ("zqUseBuildingMovement_MinVisibility" 0.0, "zqUseBuildingMovement_MaxVisibility" 1.0).
xSet::eFloat& DisappearanceTimeInBuilding();
xSet::eFloat& UseBuildingMinVisibility();
xSet::eFloat& UseBuildingMaxVisibility();

void RegisterAITunables();

}  // namespace Game::AI
