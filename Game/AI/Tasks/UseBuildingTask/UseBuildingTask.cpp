/*
 * Takes a unit through one visit to a building, one step per Update. Step fails early on the
 * failure flags or a missing movement, then runs the walk to the door; once that walk is over it
 * hands control to StepInside, StepGoingIn or StepEvacuation, picked by m_inBuilding and
 * m_isEvacuation. The movement supplied through SetDynamicParams holds the phase and the fading,
 * while this code keeps the building's Home and the Unit in step with it. OnNotify only raises
 * flags, which the next Step acts on.
 */
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingTask.h"

#include "Game/AI/AITunables.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingState.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/Units/Unit.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char UseBuildingTask::TYPE_NAME[] = "UseBuildingTask";

namespace {

constexpr const char* kUseBuildingSource = "ai/tasks/UseBuildingTask/UseBuildingTask.cpp";

Home* HomeOfBuilding(const xEntity::eEntity* building) { return building ? FindExtender<Home>(building) : nullptr; }

// A building that no longer exists counts as dead, so a walk towards it fails like one towards a
// destroyed building.
bool BuildingIsDead(const xEntity::eEntity* building) { return !building || IsDead(building); }

}  // namespace

// The point belongs to the building's current structure, so a bone found earlier should not be
// kept across a change of that structure. A null building is reported too, with an empty name.
const xBone::eBone* FindDoorPoint(const xEntity::eEntity* building) {
    const Building* extender = Building::FromEntity(building);
    const xBone::eBone* door = extender ? extender->GetCurrentStructureBone() : nullptr;
    if (!door)
        xDebug::Error(kUseBuildingSource, __LINE__,
                      format("Door point \"door_p\" for building [%1%] not found!") % (building ? xEntity::Name(building) : string()));
    return door;
}

std::unique_ptr<Task> UseBuildingTask::Clone() const {
    auto copy = std::make_unique<UseBuildingTask>();
    copy->CopyFrom(*this);
    return copy;
}

// A task of another type contributes only its base part. The movement and the break condition are
// not copied, so a clone fails in Step until it gets its own SetDynamicParams.
void UseBuildingTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* use = TaskCast<UseBuildingTask>(&other);
    if (!use) return;
    m_isRescue = use->m_isRescue;
    m_inBuilding = use->m_inBuilding;
    m_isEvacuation = use->m_isEvacuation;
    m_walk.CopyFrom(use->m_walk);
    m_building = use->m_building.Get();
}

void UseBuildingTask::SetParams(const StaticParams* params, const Success*) {
    if (const auto* use = dynamic_cast<const UseBuildingStaticParams*>(params)) m_building = use->building.Get();
}

// Both pointers are borrowed, so their owner must keep them alive while the task runs. Parameters
// of another type leave the earlier ones in place.
void UseBuildingTask::SetDynamicParams(const DynamicParams* params) {
    if (const auto* use = dynamic_cast<const UseBuildingDynamicParams*>(params)) {
        m_movement = use->movement;
        m_breakCondition = use->breakCondition;
    }
}

void UseBuildingTask::OnNotify(xEntity::eNotify& notify) {
    if (notify.Code() == BuildingStateNotify::ID && m_movement) {
        const auto& state = static_cast<const BuildingStateNotify&>(notify);
        if (state.newState == BuildingState::VeryBroken) {
            // An inactive movement means the unit has not begun to go in, so the whole use is
            // given up. With an active one the unit is partly or fully inside and has to be
            // brought out first.
            if (!m_movement->IsActive()) m_isRescue = true;
            else if (!EntityClasses::IsCastle(m_building.Get())) m_isEvacuation = true;
        }
    }
    if (m_walk.IsActive()) m_walk.OnNotify(notify);
}

// The building and the break condition are dropped here, so SetParams and SetDynamicParams have to
// come after a Reset. The movement pointer and the break timer stay.
void UseBuildingTask::Reset() {
    m_isRescue = false;
    m_inBuilding = false;
    m_isEvacuation = false;
    m_unusable = false;
    m_building = nullptr;
    m_breakCondition = nullptr;
}

void UseBuildingTask::OnStart() {
    SetStatus(TASK_WORKING);
    xEntity::eEntity* building = m_building.Get();
    const xBone::eBone* door = building ? FindDoorPoint(building) : nullptr;
    if (!door) {
        // No point to walk to: the walk must not make one up, so the use fails at its next step.
        m_unusable = true;
        return;
    }
    const Vec3 at = door->WorldPosition();
    const WalkStaticParams params(Vec2(at.x, at.y), -1.0f, true);
    m_walk.SetParams(&params, nullptr);
    SetCurrentTask(&m_walk);
    // The unit is registered only once a door is known, so the early return above leaves no
    // visitor entry behind.
    if (Home* home = HomeOfBuilding(building)) home->AddVisitor(GetOwner());
}

// Only a stop during the walk is undone here. Past the door the visitor entry is settled by
// StepInside or StepEvacuation instead.
void UseBuildingTask::OnStop() {
    if (!m_walk.IsActive()) return;
    if (Home* home = HomeOfBuilding(m_building.Get())) home->RemoveVisitor(GetOwner());
    ResetCurrentTask();
}

TaskStatus UseBuildingTask::Update() {
    const TaskStatus status = Step();
    SetStatus(status);
    return status;
}

TaskStatus UseBuildingTask::Step() {
    if (m_isRescue || m_unusable || !m_movement) return TASK_FAILED;
    xEntity::eEntity* unit = GetOwner();
    xEntity::eEntity* building = m_building.Get();
    if (m_walk.IsActive()) {
        // The break condition counts only on the way to the door and is asked at most once per
        // BREAK_CHECK_PERIOD. Meeting it ends the task as done, not failed, and leaves the walk
        // current, so OnStop still finds it active and removes the visitor.
        if (m_breakCondition && m_breakTimer.Elapsed(BREAK_CHECK_PERIOD) && m_breakCondition->IsMet(unit)) return TASK_DONE;
        // The building's death is checked only while the walk goes on. Later steps cope with a
        // building that has gone by testing for null.
        if (m_walk.Update() == TASK_WORKING) return BuildingIsDead(building) ? TASK_FAILED : TASK_WORKING;
        // Arrived or stuck: a unit whose walk failed goes in from where it stands.
        ResetCurrentTask();
    }
    // The fade is advanced before the phase steps, so their Finish calls judge this tick's
    // visibility.
    m_movement->UpdateVisibility(unit);
    // Being inside takes precedence over an evacuation: a unit already inside leaves through
    // StepInside and ends as done, while StepEvacuation serves one that has not got in and ends as
    // failed.
    if (m_inBuilding) return StepInside(unit, building);
    if (!m_isEvacuation) return StepGoingIn(unit, building);
    return StepEvacuation(unit, building);
}

TaskStatus UseBuildingTask::StepInside(xEntity::eEntity* unit, xEntity::eEntity* building) {
    const bool fades = m_movement->ChangesVisibility();
    // An evacuation overrides CanLeave. Testing the phase keeps the exit from being started again,
    // and the unit from being taken out of the home again, on each tick of the way out.
    if (m_movement->GetPhase() != UseBuildingMovement::PHASE_GOOUT && (m_isEvacuation || m_movement->CanLeave(unit, building))) {
        if (Home* home = HomeOfBuilding(building); home && fades) home->RemoveUnit(unit);
        m_movement->StartGoOut(unit, building);
    }
    // Only a unit on its way out can finish coming out: a movement that does not fade would
    // otherwise pass FinishGoOut from inside, whatever CanLeave said.
    if (m_movement->GetPhase() != UseBuildingMovement::PHASE_GOOUT || !m_movement->FinishGoOut(unit)) return TASK_WORKING;
    // This mirrors the way in: a fading unit had EnterBuilding called, so it needs LeaveBuilding.
    // A unit that does not fade was never added with AddUnit and still has the visitor entry from
    // OnStart to give back.
    if (fades) {
        if (Unit* extender = Unit::FromEntity(unit)) extender->LeaveBuilding();
    } else if (Home* home = HomeOfBuilding(building)) {
        home->RemoveVisitor(unit);
    }
    m_movement->OnLeave(unit, building);
    m_inBuilding = false;
    return TASK_DONE;
}

TaskStatus UseBuildingTask::StepGoingIn(xEntity::eEntity* unit, xEntity::eEntity* building) {
    const bool fades = m_movement->ChangesVisibility();
    // Any phase but PHASE_GOTO means the entry has not started, so EnterBuilding and StartGoTo run
    // once and later ticks only wait for FinishGoTo.
    if (m_movement->GetPhase() != UseBuildingMovement::PHASE_GOTO) {
        if (fades) {
            if (Unit* extender = Unit::FromEntity(unit)) extender->EnterBuilding();
        }
        m_movement->StartGoTo(unit);
    }
    if (m_movement->FinishGoTo(unit)) {
        // If the building vanished during the entry, the exit starts at once. m_inBuilding is set
        // all the same, because StepInside is what finishes an exit.
        if (building) {
            if (Home* home = HomeOfBuilding(building); home && fades) home->AddUnit(unit);
            m_movement->OnEnter(unit, building);
        } else {
            m_movement->StartGoOut(unit, nullptr);
        }
        m_inBuilding = true;
    }
    return TASK_WORKING;
}

TaskStatus UseBuildingTask::StepEvacuation(xEntity::eEntity* unit, xEntity::eEntity* building) {
    // Only an entry in progress has to be turned round; in other phases the step just waits for
    // FinishEvacuation.
    if (m_movement->GetPhase() == UseBuildingMovement::PHASE_GOTO) m_movement->StartEvacuation(unit);
    if (!m_movement->FinishEvacuation(unit)) return TASK_WORKING;
    if (m_movement->ChangesVisibility()) {
        if (Unit* extender = Unit::FromEntity(unit)) extender->LeaveBuilding();
    }
    // The unit never reached AddUnit on this path, so its visitor entry is removed whether or not
    // the movement fades.
    if (Home* home = HomeOfBuilding(building)) home->RemoveVisitor(unit);
    m_movement->OnEvacuate(unit, building);
    m_isEvacuation = false;
    return TASK_FAILED;
}

void UseBuildingTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    SaveSubTask(writer, {{"walktask", &m_walk}});
    // Each flag is an empty block whose mere presence means true, so Load needs no value for it.
    if (m_isRescue) writer.begb("isrescue").endbl();
    if (m_inBuilding) writer.begb("inbuilding").endbl();
    if (m_isEvacuation) writer.begb("isevacuation").endbl();
    if (const xEntity::eEntity* building = m_building.Get()) Utility::StoreEntityId(writer, "buildingid", building);
    // The break check's timer; older saves lack it and the timer starts afresh.
    StoreQuantTimer(writer, "break_timer", m_breakTimer);
}

void UseBuildingTask::CheckLoadedMovement(xIo::xSdl::eReader& reader, const UseBuildingMovement& movement) const {
    // These cases can all end: without an evacuation there is nothing to check, a unit inside is
    // brought out by StepInside, and a movement that does not fade has no opacity to regain.
    if (!m_isEvacuation || m_inBuilding || !movement.ChangesVisibility()) return;
    // An evacuation runs from the way in (or goes on); a unit seen inside is out of the building
    // only by coming out, and a finished movement ends it only at full opacity.
    const UseBuildingMovement::Phase phase = movement.GetPhase();
    // StepEvacuation calls StartEvacuation only from PHASE_GOTO, so from these phases nothing
    // there would begin to bring the unit back into view. PHASE_NONE at the maximum visibility is
    // accepted, as no fade is left to do.
    const bool stuck = phase == UseBuildingMovement::PHASE_INSIDE ||
                       (phase == UseBuildingMovement::PHASE_NONE && movement.Visibility() < UseBuildingMaxVisibility().Get());
    if (!stuck) return;
    const char* name = UseBuildingMovement::PhaseName(phase);
    reader.Fail(string("\"isevacuation\" without \"inbuilding\" contradicts the movement's phase \"") + (name ? name : "none") +
                "\"");
}

void UseBuildingTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // The item is claimed in advance and released in the last branch, so unknown keys remain
        // unconsumed.
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"walktask", &m_walk}})) return;
        if (key == "isrescue") {
            // Flags are only ever raised while loading; the task must start from a fresh or reset
            // state, or an old flag would survive.
            m_isRescue = true;
        } else if (key == "inbuilding") {
            m_inBuilding = true;
        } else if (key == "isevacuation") {
            m_isEvacuation = true;
        } else if (key == "break_timer") {
            ReadQuantTimer(reader, m_breakTimer);
        } else if (key == "buildingid") {
            if (!Utility::ReadEntityLink(reader, m_building)) {
                xDebug::Error(kUseBuildingSource, __LINE__, "UseBuildingTask: building not found!");
                m_unusable = true;
            }
        } else {
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
