#pragma once
// A tax collector's round ("CollectDutyTask"): it walks to a building of its own kingdom whose
// cash machine holds at least the kingdom's "min_collect_money" (1 without a kingdom), empties the
// machine onto its tax card at the door and comes away with a coin effect. The inner
// UseBuildingTask walks it there and back; the CollectDutyMovement does the collecting.
//
// One collector serves a building at a time: the collector is the building's visitor from the
// start of the task to its end, and a building with another collector among its visitors is no
// candidate. The castle and the guard towers are never collected from. Candidates are scored by
// the collector's target manager; only positive scores count.
//
// Saved form: {base ...} {usebuildingtask {...}} {collectdutymovement {...}}   (a "buildingclass"
// block of earlier versions is passed over)
#include <vector>

#include "Game/AI/Task/Success.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/CollectDutyTask/CollectDutyMovement.h"
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"
#include "engine/core/SoftLink.h"

namespace Game::Utils {
class CashCard;
}

namespace Game::AI {

class CollectDutySuccess : public Success {
public:
    CollectDutySuccess(float score, string taskId, xEntity::eEntity* building) : Success(score, std::move(taskId)), building(building) {}
    eSoftLink<xEntity::eEntity> building;
};

// Keeps a building of the collector's kingdom, neither castle nor guard tower, alive, built, not
// critical, served by no other collector, whose machine accepts the tax card and holds `minMoney`.
class CollectDutyTestFunctor : public TestFunctor {
public:
    CollectDutyTestFunctor(Task& task, std::vector<xEntity::eEntity*>& candidates, float minMoney, const Utils::CashCard* taxCard)
        : TestFunctor(task, candidates), minMoney(minMoney), taxCard(taxCard) {}
    void operator()(xEntity::eEntity* building);

    float minMoney;
    const Utils::CashCard* taxCard;
};

class CollectDutyTask : public BuildingVisitTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::CollectDutyTask";

    CollectDutyTask() : BuildingVisitTask(m_movement, "usebuildingtask", "collectdutymovement") {}

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    bool Validate() const override { return true; }
    bool RequiresPositiveScore() const override { return true; }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) override;
    // The collector becomes the building's visitor (through the building use).
    void OnStart() override;
    // ... and stops being one, wherever the visit stood.
    void OnStop() override;

    const CollectDutyMovement& Movement() const { return m_movement; }
    // The least gold a building must hold: the collector's kingdom's "min_collect_money", 1 without.
    static float MinMoney(const xEntity::eEntity* collector);

private:
    bool LoadOwnKey(xIo::xSdl::eReader& reader, const string& key) override;

    CollectDutyMovement m_movement;
    // The building of the visit, kept so that the stop can release it after the inner task forgot it.
    eSoftLink<xEntity::eEntity> m_visited;
};

}  // namespace Game::AI
