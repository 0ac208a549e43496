#pragma once
// A unit brings the gold on its tax cash card into a building of its own kingdom ("PayDutyTask"):
// tax collectors into the castle or a guard tower, caravans into their market (or castle), where
// they vanish. The inner UseBuildingTask walks the unit in and out; the PayDutyMovement pays and,
// for a hurt payer that can afford it, buys a healing stay.
//
// Candidates: only while the tax card holds at least the threshold (a tax collector's kingdom's
// "min_duty_money", any other unit's card "satietybarrier"); then the buildings of the scene of
// one of the static parameters' classes (none without them) that a PayDutyTestFunctor keeps.
// Every proposal scores 100. Notifications: 81 is answered heal, not rest; 85 completes the stay
// (a second one is reported on the console); every one then goes to the inner task while it runs.
//
// Saved form: {base ...} {usebuildingtask {...}} {paydutymovement {...}}
#include <vector>

#include "Game/AI/Task/Success.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/PayDutyTask/PayDutyMovement.h"
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"

namespace Game::Utils {
class CashCard;
}

namespace Game::AI {

class PayDutySuccess : public Success {
public:
    PayDutySuccess(float score, string taskId, xEntity::eEntity* building) : Success(score, std::move(taskId)), building(building) {}
    eSoftLink<xEntity::eEntity> building;
};

// Keeps a building of one of the classes, of the payer's kingdom, alive, built, not critical,
// whose cash machine accepts the tax card (a lord: a "hall_lords" building instead).
class PayDutyTestFunctor : public TestFunctor {
public:
    PayDutyTestFunctor(Task& task, std::vector<xEntity::eEntity*>& candidates, const std::vector<eTag>& classes,
                       const Utils::CashCard* taxCard)
        : TestFunctor(task, candidates), classes(classes), taxCard(taxCard) {}
    void operator()(xEntity::eEntity* building);

    std::vector<eTag> classes;
    const Utils::CashCard* taxCard;
};

class PayDutyTask : public BuildingVisitTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::PayDutyTask";
    static constexpr float PROPOSAL_SCORE = 100.0f;

    PayDutyTask() : BuildingVisitTask(m_movement, "usebuildingtask", "paydutymovement") {}

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    // `isDie` from PayDutyStaticParams; the building from the PayDutySuccess.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) override;
    // The emotion "building".
    void OnStart() override;

    const PayDutyMovement& Movement() const { return m_movement; }
    // The gold the unit must carry on its tax card before it pays in; false (no threshold) when a
    // tax collector's kingdom is not found.
    static bool Threshold(const xEntity::eEntity* unit, float& threshold);

private:
    void OnVisitNotify(xEntity::eNotify& notify) override;

    PayDutyMovement m_movement;
};

}  // namespace Game::AI
