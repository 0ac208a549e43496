#pragma once
// A hero goes shopping ("PurchaseTask"): into a building of its own kingdom that sells something
// it needs and can afford with the gold on its personal purse, buys there one item after another
// and comes out when nothing more is wanted and the buying time has passed. The inner
// UseBuildingTask walks the hero in and out; the PurchaseMovement buys through the hero's
// purchaser (the money moves by the building's trade orders).
//
// Candidates: the scene's buildings that a PurchaseTestFunctor keeps; scores may be 0 or less; a
// building without a door point is reported and never proposed. A leader with nothing to buy
// follows the shopping of the first member of its party that has some: that member's own
// PurchaseTask proposes the building. Notification 85 (a delivery) buys the next item; every
// notification then goes to the inner task while it runs.
//
// Saved form: {base ...} {usebuildingtask {...}} {purchase_movement {...}}
#include "Game/AI/Purchaser/Purchaser.h"
#include "Game/AI/Task/Success.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/PurchaseTask/PurchaseMovement.h"
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"
#include "engine/core/SoftLink.h"

namespace Game::AI {

class Behaviour;

class PurchaseSuccess : public Success {
public:
    PurchaseSuccess(float score, string taskId, xEntity::eEntity* building) : Success(score, std::move(taskId)), building(building) {}
    eSoftLink<xEntity::eEntity> building;
};

// Keeps a building of the hero's own kingdom that lives, is built and not critically damaged,
// has a cash machine and a seller, and sells something that a need of the hero (in the order of
// its need list, excluded entries passed over) picks (CommodityChoice.h).
class PurchaseTestFunctor : public TestFunctor {
public:
    PurchaseTestFunctor(Task& task, std::vector<xEntity::eEntity*>& candidates);
    void operator()(xEntity::eEntity* building);

    const PurchaseNeeds& Needs() const { return m_needs; }

private:
    PurchaseNeeds m_needs{};
};

class PurchaseTask : public BuildingVisitTask {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::PurchaseTask";

    PurchaseTask() : BuildingVisitTask(m_movement, "usebuildingtask", "purchase_movement") {}

    // The behaviour's PurchaseTask prototype among its everyday tasks, or null.
    static PurchaseTask* FindPrototype(const Behaviour* behaviour);

    std::unique_ptr<Task> Clone() const override;
    // The base part only.
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return TypeImageKey(); }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    // The inner task's, and the movement buys with this task's purchaser.
    void OnInit() override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) override;
    // The voice "purchase" and the emotion "building".
    void OnStart() override;

    const PurchaseMovement& Movement() const { return m_movement; }

private:
    void OnVisitNotify(xEntity::eNotify& notify) override;
    // A leader's following of its party's shopping (CollectCandidates, step 3).
    void CollectPartyCandidate(CandidateList& candidates) const;

    PurchaseMovement m_movement;
};

}  // namespace Game::AI
