#pragma once
// A wounded unit goes into a building of its own kingdom that sells rest, buys the rest there and
// comes out once it has been delivered ("UndergoTreatmentTask"). Proposed only while the unit's
// health is at most "zqUndergoTreatmentTask_PercentHealth" per cent (80) of its maximum; a unit
// that heals to 95 per cent on its way ends the task done without going in. The inner
// UseBuildingTask walks the unit in and out; the UndergoTreatmentMovement buys the rest.
//
// Candidates: the buildings of the scene that an UndergoTreatmentTestFunctor keeps (the refuge's
// test, GoSafetyBuildingTestFunctor.h); scores may be 0 or less; a building without a door point
// is reported and never proposed. Notifications: 81 is answered heal, not rest; 85 completes the
// stay; every one then goes to the inner task while it runs. Attacks are ignored without an
// attacker or below 50 per cent of the maximum health.
//
// Saved form: {base ...} {usebuildingtask {...}} {purchasemovement {...}}
#include "Game/AI/Task/Success.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTestFunctor.h"
#include "Game/AI/Tasks/UndergoTreatmentTask/UndergoTreatmentMovement.h"
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"
#include "engine/core/SoftLink.h"

#include "engine/core/SetVariable.h"

namespace Game::AI {

class UndergoTreatmentSuccess : public Success {
public:
    UndergoTreatmentSuccess(float score, string taskId, xEntity::eEntity* building) : Success(score, std::move(taskId)), building(building) {}
    eSoftLink<xEntity::eEntity> building;
};

// Exactly the refuge's test (own kingdom, alive, built, not critical, the lord's halls or an
// accepting cash machine, an affordable rest offer).
class UndergoTreatmentTestFunctor : public GoSafetyBuildingTestFunctor {
public:
    using GoSafetyBuildingTestFunctor::GoSafetyBuildingTestFunctor;
};

class UndergoTreatmentTask : public BuildingVisitTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::UndergoTreatmentTask";
    // The health, in per cent of the maximum, at which a unit on its way needs no more treatment.
    static constexpr float HEALED_PERCENT = 95.0f;
    // Below this per cent of its maximum health an attacked unit keeps going.
    static constexpr float FIGHT_BACK_PERCENT = 50.0f;

    UndergoTreatmentTask() : BuildingVisitTask(m_movement, "usebuildingtask", "purchasemovement") {}

    // "zqUndergoTreatmentTask_PercentHealth" (80), registered with the AI's tunables.
    static xSet::eFloat& PercentHealth();

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    // Done instead of working once the unit, still on its way, is healed to 95 per cent.
    TaskStatus Update() override;
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) override;
    // The voice "undergo_treatment" and the emotion "building".
    void OnStart() override;

    const UndergoTreatmentMovement& Movement() const { return m_movement; }

private:
    void OnVisitNotify(xEntity::eNotify& notify) override;

    UndergoTreatmentMovement m_movement;
};

}  // namespace Game::AI
