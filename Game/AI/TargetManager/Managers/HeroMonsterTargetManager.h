#pragma once
// The scorer of the monsters that live like heroes (they attack and buff), with the global
// hero-monster factors (HeroMonsterAllureFactors) and its own:
//
//     AttackEntityTask, AttackEntityInZoneTask   Danger + Dist + Loot (loot times the factor of
//                                                every relation whose class the candidate has)
//     BuffEntityTask                             Dist - Danger
//
// Definition: {allurefactors {cl_dist 1.0} {cl_danger 1.0}} {relations "hero" 2.0 ...}; the old
// keys "loot", "dist" and "danger" are read past. The tunable "zqHeroMonsterTargetManager_DumpInfo"
// is registered for the debug output it once switched on; nothing reads it.
#include "Game/AI/Task/TargetManager.h"
#include "Game/AI/TargetManager/AllureTerms.h"

namespace Game::AI {

class HeroMonsterTargetManager : public TargetManager {
public:
    float Evaluate(xEntity::eEntity* candidate, const char* taskId) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void EditPage() override;

    float clDist = 1.0f;
    float clDanger = 1.0f;
    ClassRelations relations;
};

}  // namespace Game::AI
