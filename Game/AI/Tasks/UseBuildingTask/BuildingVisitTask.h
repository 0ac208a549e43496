#pragma once
// The common part of the tasks that take a unit into a building for a reason of their own (going
// home, a refuge, a treatment): a container around a UseBuildingTask that walks the unit in and
// out, driven by the container's own movement, which gives the visit its meaning. The container
// steps the inner task and takes its status, is interruptible when it is, and forwards every
// notification to it while it runs.
//
// Saved form: {base ...} {<use key> {...}} <the container's own keys> {<movement key> {...}}
// (the inner task only while it is current and active).
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingTask.h"

namespace Game::AI {

class BuildingVisitTask : public Task {
public:
    BuildingVisitTask(const BuildingVisitTask&) = delete;
    BuildingVisitTask& operator=(const BuildingVisitTask&) = delete;

    bool Validate() const override { return m_use.Validate(); }
    TaskStatus Update() override;
    bool IsInterruptible() const override { return m_use.IsInterruptible(); }
    void OnNotify(xEntity::eNotify& notify) override;
    bool RequiresPositiveScore() const override { return false; }
    // The inner task gets the same owner, purchaser and target manager, and this movement.
    void OnInit() override;
    void OnStart() override { SetCurrentTask(&m_use); }
    void OnStop() override { ResetCurrentTask(); }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    const UseBuildingTask& Use() const { return m_use; }

protected:
    BuildingVisitTask(UseBuildingMovement& movement, const char* useKey, const char* movementKey)
        : m_movementOfVisit(movement), m_useKey(useKey), m_movementKey(movementKey) {}

    // The building the inner task walks to.
    void SetBuilding(xEntity::eEntity* building);
    // What the container does with a notification before the inner task hears it.
    virtual void OnVisitNotify(xEntity::eNotify&) {}
    // The container's keys between the inner task's block and the movement's.
    virtual void SaveOwnKeys(xIo::xSdl::eWriter&) const {}
    virtual bool LoadOwnKey(xIo::xSdl::eReader&, const string&) { return false; }

    UseBuildingTask m_use;

private:
    UseBuildingMovement& m_movementOfVisit;
    const char* m_useKey;
    const char* m_movementKey;
};

class PathsFinder;

// Whether a unit can go into the building: it has a home that takes its visitors in and a door
// point for its current level. A unit chooses no other building to shelter or rest in (a guard
// tower without a door is nobody's shelter); a repairer, who works outside, is not bound by it.
bool CanEnter(const xEntity::eEntity* building);

// Whether a building may be proposed for a visit: it has a door point for its level (a missing
// one is reported, FindDoorPoint) and, with "zqCheckExactPath" on, the paths finder confirms an
// exact path to it.
bool DoorIsReachable(PathsFinder& finder, xEntity::eEntity* building);
// The exact-path half of that test for a door that is there: true while "zqCheckExactPath" is off.
bool PathToDoorHolds(PathsFinder& finder, xEntity::eEntity* building, const xBone::eBone& door);
// Answers the question a rest commodity asks its buyer (notification 81): heal, do not rest.
void AnswerRestQuery(xEntity::eNotify& notify);
// The unit's health as a percentage of its maximum; 100 for a unit without health.
float HealthPercentOf(const xEntity::eEntity* unit);
// Tells the unit's party that its leader went into or came out of the building.
void TellPartyOfLeader(xEntity::eEntity* unit, xEntity::eEntity* building, bool entered);
// Pays everything on the unit's tax cash card into the building's cash machine (a lord's card
// needs no acceptance).
void PayTaxCardIn(xEntity::eEntity* unit, xEntity::eEntity* building);

}  // namespace Game::AI
