/*
 * Ties each console variable of the unit AI to its name and default, then sorts the set by who may
 * change it. An accessor is one registration call, so a caller gets its variable without
 * RegisterAITunables having run first. RegisterAITunables later goes over the behaviour variables
 * through their accessors, the task variables through a table of names, and the debug switches as
 * local ones. Names that stand both in an accessor and in the table carry their default twice, and
 * the two must stay equal.
 */
#include "Game/AI/AITunables.h"

#include "Game/AI/Purchaser/Purchaser.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"

namespace Game::AI {

xSet::eFloat& BehaviourUpdatePeriod() { return xSet::RegisterFloat("zqBehaviour_UpdatePeriod", 0.1f); }
// The spelling is the variable's key: written differently here, it would register another
// variable, and a value set under the known name would no longer reach the think probability.
xSet::eFloat& BehaviourUpdateFrequency() { return xSet::RegisterFloat("zqBehavoiur_UpdateFrequency", 1.0f); }
xSet::eFloat& BehaviourUseElixirPeriod() { return xSet::RegisterFloat("zqBehaviour_UseElixirPeriod", 10.0f); }
xSet::eFloat& BehaviourHeroAskPeriod() { return xSet::RegisterFloat("zqBehaviour_HeroAskPeriod", 30.0f); }
// Alone among the names here it has no "zq" prefix; the string is the key, so adding one would
// make a different variable.
xSet::eFloat& BehaviourSafetyTimer() { return xSet::RegisterFloat("Behaviour_SafetyTimer", 5.0f); }
xSet::eFloat& PursueLimitTime() { return xSet::RegisterFloat("zqPursueTask_LimitTime", 20.0f); }
xSet::eFloat& HealEntityPercentHealth() { return xSet::RegisterFloat("zqHealEntity_PercentHealth", 95.0f); }
xSet::eFloat& WaypointBoldUpdateTime() { return xSet::RegisterFloat("zqWaypointBoldTask_UpdateTime", 1.0f); }
xSet::eFloat& WaypointBoldInternalRadius() { return xSet::RegisterFloat("zqWaypointBoldTask_InternalRadius", 15.0f); }
xSet::eFloat& WaypointBoldExternalRadius() { return xSet::RegisterFloat("zqWaypointBoldTask_ExternalRadius", 20.0f); }
xSet::eFloat& ProtectEntityDeltaDistance() { return xSet::RegisterFloat("zqProtectEntityTask_DeltaDistance", 5.0f); }
xSet::eFloat& ProtectFlagGuardRadius() { return xSet::RegisterFloat("zqProtectFlag_GuardRadius", 20.0f); }
xSet::eFloat& HuntingUpdateTime() { return xSet::RegisterFloat("zqHuntingTask_UpdateTime", 0.5f); }
xSet::eFloat& HuntingMinDistance() { return xSet::RegisterFloat("zqHuntingTask_MinDistance", 12.0f); }
xSet::eFloat& HuntingMaxDistance() { return xSet::RegisterFloat("zqHuntingTask_MaxDistance", 20.0f); }
xSet::eFloat& SearchAdventureUpdateTime() { return xSet::RegisterFloat("zqSearchAdventureTask_UpdateTime", 0.5f); }
xSet::eFloat& DisappearanceTimeInBuilding() { return xSet::RegisterFloat("zqUnit_DisappearanceTimeInBuilding", 1.0f); }
xSet::eFloat& UseBuildingMinVisibility() { return xSet::RegisterFloat("zqUseBuildingMovement_MinVisibility", 0.0f); }
xSet::eFloat& UseBuildingMaxVisibility() { return xSet::RegisterFloat("zqUseBuildingMovement_MaxVisibility", 1.0f); }

// The behaviour variables go through their accessors, which registers them here at the latest; the
// list then holds the addresses of the returned references, so RefuseChangesInMultiplayer acts on
// the registered objects and not on copies.
void RegisterAITunables() {
    // Every one of these steers what units decide: the same on every peer of a multiplayer game.
    for (xSet::eFloat* behaviour : {&BehaviourUpdatePeriod(), &BehaviourUpdateFrequency(), &BehaviourUseElixirPeriod(),
                                    &BehaviourHeroAskPeriod(), &BehaviourSafetyTimer()})
        RefuseChangesInMultiplayer(*behaviour);
    // Fourteen of these names also have an accessor above with the same default, such as 20.0 for
    // "zqPursueTask_LimitTime"; change both together. The other five, such as "zqRepair_Speed",
    // have no accessor in this namespace, so the table is the place here that names them.
    static const struct {
        const char* name;
        float value;
    } TASK_FLOATS[] = {
        {"zqWaypointBoldTask_UpdateTime", 1.0f},          {"zqWaypointBoldTask_ExternalRadius", 20.0f},
        {"zqWaypointBoldTask_InternalRadius", 15.0f},     {"zqUnit_DisappearanceTimeInBuilding", 1.0f},
        {"zqUseBuildingMovement_MinVisibility", 0.0f},    {"zqUseBuildingMovement_MaxVisibility", 1.0f},
        {"zqPurchaseMovement_BuyingTime", 2.0f},          {"zqGoSafetyBuildingMovement_DeleteTime", 20.0f},
        {"zqGoSafetyBuilding_OnDamage_Health", 50.0f},    {"zqProtectEntityTask_DeltaDistance", 5.0f},
        {"zqSearchAdventureTask_UpdateTime", 0.5f},       {"zqRepair_Speed", 1.0f},
        {"zqUndergoTreatmentTask_PercentHealth", 80.0f},  {"zqHuntingTask_UpdateTime", 0.5f},
        {"zqHuntingTask_MinDistance", 12.0f},             {"zqHuntingTask_MaxDistance", 20.0f},
        {"zqHealEntity_PercentHealth", 95.0f},            {"zqPursueTask_LimitTime", 20.0f},
        {"zqProtectFlag_GuardRadius", 20.0f},
    };
    // Registers and marks in one call by name, which is why the table needs no references to the
    // variables.
    for (const auto& tunable : TASK_FLOATS) RegisterSimulationFloat(tunable.name, tunable.value);
    // What a hero's actions count for when it weighs what to buy.
    SimulationTunable(Purchaser::ActionCost());
    // Debug output only.
    LocalTunable(xSet::RegisterInt("zqPursueTask_DumpInfo", -1));
    LocalTunable(xSet::RegisterBool("zqPursueTask_DumpInfoAll", false));
    LocalTunable(xSet::RegisterBool("zqShowInfo_OrderFlags", false));
    // With the unit tunables; nothing reads it yet.
    LocalTunable(xSet::RegisterBool("zqUnit_ViewRadius", false));
}

}  // namespace Game::AI
