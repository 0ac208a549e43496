#pragma once
// A unit goes into a building and out again ("UseBuildingTask"): it walks to the building's door
// point, fades out and is counted inside, stays while its movement (UseBuildingMovement, owned by
// the container: a purchase, going home, a refuge, a treatment...) wants it to, then fades in and
// comes out. The task decides nothing about why; it is never proposed on its own.
//
//     UseBuildingStaticParams params(building);
//     UseBuildingDynamicParams dynamic(nullptr, &m_movement);
//     m_use.SetDynamicParams(&dynamic);
//     m_use.SetParams(&params, nullptr);
//     SetCurrentTask(&m_use);
//
// A building turning critical (notification 89, state 3) while the unit walks fails the task at
// the next step; once the unit is at the door or inside, it comes out (an evacuation), except from
// a castle. A building without a door point for its level is reported and fails the task at its
// next step, as does a saved building that names nothing.
//
// Saved form: {base ...} {walktask {...}} {isrescue} {inbuilding} {isevacuation} {buildingid 0x0012}
// (the walk while it runs, each flag only when set, the building when there is one). The movement
// is saved by its container.
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingMovement.h"
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingStaticParams.h"
#include "Game/AI/Tasks/WalkTask.h"
#include "Game/EntityExtenders/QuantTimer.h"
#include "engine/core/SoftLink.h"

namespace xBone {
class eBone;
}

namespace Game::AI {

class UseBuildingTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::UseBuildingTask";
    // Seconds between two checks of the break condition.
    static constexpr float BREAK_CHECK_PERIOD = 0.2f;

    UseBuildingTask() : m_breakTimer("UseBuildingTask break timer") {}

    std::unique_ptr<Task> Clone() const override;
    // The base part, the three flags, the walk and the building.
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    string GetImageKey() const override { return string(); }
    bool Validate() const override { return m_movement && m_building.Get(); }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    void SetDynamicParams(const DynamicParams* params) override;
    TaskStatus Update() override;
    // Not from the door until the unit has come out.
    bool IsInterruptible() const override { return !(GetStatus() == TASK_WORKING && !m_walk.IsActive()); }
    void OnNotify(xEntity::eNotify& notify) override;
    void Reset() override;
    void OnInit() override { m_walk.Init(GetOwner(), GetPurchaser(), GetTargetManager()); }
    void OnStart() override;
    void OnStop() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    // After the container has loaded this task and its movement: refuses (xIo::xSdl::EFormat at
    // where the reader stands) an evacuation the movement's phase could never end, which would
    // keep the unit at the door for ever.
    void CheckLoadedMovement(xIo::xSdl::eReader& reader, const UseBuildingMovement& movement) const;

    xEntity::eEntity* Building() const { return m_building.Get(); }
    UseBuildingMovement* Movement() const { return m_movement; }
    bool InBuilding() const { return m_inBuilding; }
    bool IsRescue() const { return m_isRescue; }
    bool IsEvacuation() const { return m_isEvacuation; }
    const WalkTask& Walk() const { return m_walk; }
    // The break check's timer: an end of the use leaves it, so it keeps its due moment from one use
    // to the next (a container that is not current at a save keeps it with its idle state).
    QuantTimer& BreakTimer() { return m_breakTimer; }
    const QuantTimer& BreakTimer() const { return m_breakTimer; }

private:
    TaskStatus Step();
    TaskStatus StepInside(xEntity::eEntity* unit, xEntity::eEntity* building);
    TaskStatus StepGoingIn(xEntity::eEntity* unit, xEntity::eEntity* building);
    TaskStatus StepEvacuation(xEntity::eEntity* unit, xEntity::eEntity* building);

    bool m_isRescue = false;
    bool m_inBuilding = false;
    bool m_isEvacuation = false;
    // Not saved: the building had no door point at the start, or a load named no building.
    bool m_unusable = false;
    WalkTask m_walk;
    QuantTimer m_breakTimer;
    const UseBuildingBreakCondition* m_breakCondition = nullptr;
    UseBuildingMovement* m_movement = nullptr;
    eSoftLink<xEntity::eEntity> m_building;
};

// The building's door point for its current level, reported when missing ("Door point "door_p"
// for building [<name>] not found!"); null then. Containers use it to judge their candidates.
const xBone::eBone* FindDoorPoint(const xEntity::eEntity* building);

}  // namespace Game::AI
