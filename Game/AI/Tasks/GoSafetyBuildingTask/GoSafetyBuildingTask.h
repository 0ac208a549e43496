#pragma once
// A unit goes into a building of its own kingdom and stays there until it may come out
// ("GoSafetyBuildingTask"): a hero going to rest, a peasant or tax collector sheltering, a unit
// sent in by order, a unit walking into its castle to leave the game. The inner UseBuildingTask
// walks the unit in and out; the GoSafetyBuildingMovement says what happens inside.
//
// Candidates: with `isDie` the first castle of the unit's kingdom in the scene's building list;
// else a peasant's owner building; else every building a GoSafetyBuildingTestFunctor keeps.
// Scores may be 0 or less. A building without a door point is reported and never proposed.
//
// Notifications: 81 (a rest asks) is answered heal, not rest; 82 frees a hero waiting to leave
// the game; 83 (the next order) lets an ordered unit out; 85 (a purchase delivered) completes the
// business inside. Every one then goes to the inner task while it runs.
//
// Attacks: ignored while ordered, without an attacker or below "zqGoSafetyBuilding_OnDamage_Health"
// per cent of the maximum health; a healthier unit turns to fight.
//
// Saved form: {base ...} {usebuildingtask {...}} {is_order false} {gosafetybuildingmovement {...}}
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingMovement.h"
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"

namespace Game::AI {

// What the two refuge tasks share: the movement, its notifications and parameters, the
// candidates and the proposal.
class GoSafetyBuildingVisit : public BuildingVisitTask {
public:
    // The refuge's run-time parameters: the exit condition to the movement, the break condition
    // to the building use.
    void SetDynamicParams(const DynamicParams* params) override;
    std::unique_ptr<Success> MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) override;

    const GoSafetyBuildingMovement& Movement() const { return m_movement; }

    // The exit check's timer and the building use's break check timer keep their due moments from
    // one refuge to the next, so a refuge that is not current at a save keeps them too:
    // {idle_task "everyday" "GoSafetyBuildingTask" {exit_check_timer 30500} {break_timer 31200}}.
    bool KeepsState() const override { return m_movement.exitCheckTimer.Started() || m_use.BreakTimer().Started(); }
    void SaveKept(xIo::xSdl::eWriter& writer) const override;
    bool LoadKeptKey(xIo::xSdl::eReader& reader, const string& key) override;

protected:
    GoSafetyBuildingVisit() : BuildingVisitTask(m_movement, "usebuildingtask", "gosafetybuildingmovement") {}
    // The base part, the inner task and every field of the movement.
    void CopyVisit(const GoSafetyBuildingVisit& other);
    // The building of the proposal, for the inner task.
    void SetBuildingOfProposal(const Success* proposal);
    // The castle with `isDie`, a peasant's owner building, else the buildings the filter keeps.
    template <class Filter>
    void CollectShelters(const StaticParams* params, CandidateList& candidates);
    void OnVisitNotify(xEntity::eNotify& notify) override;

    GoSafetyBuildingMovement m_movement;
};

class GoSafetyBuildingTask : public GoSafetyBuildingVisit {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::GoSafetyBuildingTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return "IMG_InBuilding"; }
    // `isOrder` to itself and the movement, `isDie` to the movement.
    void SetParams(const StaticParams* params, const Success* proposal) override;
    void Reset() override { m_isOrder = false; }
    bool ReactToAttack(xEntity::eEntity* attacker) override;
    void CollectCandidates(const StaticParams* params, CandidateList& candidates) override;
    // The voice "go_safety_building_lazy".
    void OnStart() override;

    bool IsOrder() const { return m_isOrder; }

private:
    void SaveOwnKeys(xIo::xSdl::eWriter& writer) const override;
    bool LoadOwnKey(xIo::xSdl::eReader& reader, const string& key) override;

    bool m_isOrder = false;
};

}  // namespace Game::AI
