#pragma once
// The heroes' scorer of their quests and tasks, reward flags included. A score adds, by task, a
// distance penalty, a danger penalty and a gain (the flag's prize, the loot, a theft, an ally's
// missing health), each weighed by the global hero factors (HeroAllureFactors) and the hero's own
// "cl_" factors:
//
//     AttackQuest, ProtectQuest   Danger + flag value + Dist
//     ExploreQuest                explore flag value + Dist
//     TheftTask                   Dist + Danger + Theft
//     AttackEntityTask, AttackEntityInZoneTask, CollectLootTask     Dist + Danger + Loot
//     PayDutyTask, PurchaseTask, UndergoTreatmentTask                Dist + Danger
//     CastingTask                 "zqHeroTargetManager_CastingTask_TotalAllure" (50)
//     BuffEntityTask              Dist - Danger
//     HealEntityTask              Dist + Danger + heal need
//     GoSafetyBuildingTask, GoSafetyBuildingFearTask                 Dist
//
// An unknown task id is reported ("Udefined task id [<id>].") and scores 0.
//
// Definition (the behaviour's block "herotargetmanager"):
//     {allurefactors {cl_dist 1.0} {cl_danger 1.0} {cl_flag_attack 1.0} ... {cl_research 1.0}}
//     {loot_relations "building" 2.0 ...} {theft_relations "market" 1.5 ...}
// The old keys of "allurefactors" and the block "relations" are read past.
#include "Game/AI/Task/TargetManager.h"
#include "Game/AI/TargetManager/AllureTerms.h"

namespace Game::AI {

class HeroTargetManager : public TargetManager {
public:
    float Evaluate(xEntity::eEntity* candidate, const char* taskId) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void EditPage() override;

    float clDist = 1.0f;
    float clDanger = 1.0f;
    float clFlagAttack = 1.0f;
    float clFlagProtect = 1.0f;
    float clFlagExplore = 1.0f;
    float clLoot = 1.0f;
    float clTheft = 1.0f;
    float clBuilding = 1.0f;
    float clResearch = 1.0f;
    ClassRelations lootRelations;
    ClassRelations theftRelations;
};

}  // namespace Game::AI
