/*
 * Walks a unit along linked waypoints, one walk per waypoint. SetParams finds the group's first
 * waypoint, OnStart walks there, and when the sub-task ends Update moves m_waypointId to the
 * follower and starts the next walk, until the chain ends. Both tasks share m_waypointId and
 * m_walk; the bold one can also make a fight its current task, from its timer or from an attack,
 * and picks up the chain again afterwards. Having no current task means failure, so the waypoint
 * must be set before the start.
 */
#include "Game/AI/Tasks/WaypointTask/WaypointTask.h"

#include "Game/AI/AITunables.h"
#include "Game/AI/Deadline.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/AI/Tasks/WaypointBoldStaticParams.h"
#include "Game/AI/Tasks/WaypointTimidStaticParams.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Tag.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Waypoints.h"

namespace Game::AI {

const char WaypointTimidTask::TYPE_NAME[] = "WaypointTimidTask";
const char WaypointBoldTask::TYPE_NAME[] = "WaypointBoldTask";

// Null for NO_WAYPOINT, for an id that is not found and when there is no waypoint list; the
// callers here test for it.
const xHelper::xWaypoint::eWaypoint* WaypointFollowingTask::FindWaypoint(int id) {
    const auto* waypoints = xHelper::xWaypoint::eWaypoints::Get();
    return waypoints && id != NO_WAYPOINT ? waypoints->Find(id) : nullptr;
}

void WaypointFollowingTask::FindFirstWaypoint(const string& group) {
    const eTag name(group);
    // The first match wins, so the result depends on the list being in id order. Without a list
    // the search falls through to the not-found case below.
    if (const auto* waypoints = xHelper::xWaypoint::eWaypoints::Get())
        for (const xHelper::xWaypoint::eWaypoint* waypoint : waypoints->Waypoints())
            if (waypoint->group == name) {
                m_waypointId = waypoint->id;
                return;
            }
    // A prototype used before must not walk its old chain: the task fails at its first step.
    m_waypointId = NO_WAYPOINT;
    xConsole::eWriter(3) << GetTypeName() << ": waypoint group \"" << group << "\" not found." << xConsole::endl;
}

void WaypointFollowingTask::GoToWaypoint() {
    // The old sub-task ends even if the waypoint turns out to be missing; then no walk starts and
    // the next Update fails.
    ResetCurrentTask();
    const xHelper::xWaypoint::eWaypoint* waypoint = FindWaypoint(m_waypointId);
    if (!waypoint) return;
    const WalkStaticParams params(waypoint->position.XY(), -1.0f, true);
    // Parameters go in before SetCurrentTask, because starting the walk sends its target to the
    // mover at once.
    m_walk.SetParams(&params, nullptr);
    SetCurrentTask(&m_walk);
}

bool WaypointFollowingTask::NextWaypoint(bool fromZoneFight) {
    const xHelper::xWaypoint::eWaypoint* current = FindWaypoint(m_waypointId);
    if (!current || current->next.empty()) return false;
    int candidate = current->next.front();
    // A fight may have drawn the unit away. At 4 from the waypoint it left and 6 from the follower
    // it keeps the former (6 >= 4); at 7 and 6 it takes the follower. A follower that is not found
    // skips the comparison and is taken as it stands.
    if (const xHelper::xWaypoint::eWaypoint* next = FindWaypoint(candidate); next && fromZoneFight) {
        const Vec3 here = GetOwner()->Position();
        if ((next->position - here).Length() >= (current->position - here).Length()) candidate = current->id;
    }
    m_waypointId = candidate;
    return true;
}

// --- timid -----------------------------------------------------------------------------------------

std::unique_ptr<Task> WaypointTimidTask::Clone() const {
    auto copy = std::make_unique<WaypointTimidTask>();
    copy->CopyFrom(*this);
    return copy;
}

void WaypointTimidTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* timid = TaskCast<WaypointTimidTask>(&other);
    if (!timid) return;
    m_waypointId = timid->m_waypointId;
    m_walk.CopyFrom(timid->m_walk);
}

void WaypointTimidTask::SetParams(const StaticParams* params, const Success*) {
    if (const auto* chain = dynamic_cast<const WaypointTimidStaticParams*>(params)) FindFirstWaypoint(chain->group);
}

TaskStatus WaypointTimidTask::Update() {
    TaskStatus result = TASK_FAILED;
    if (GetCurrentTask()) {
        result = m_walk.Update();
        if (result != TASK_WORKING) {
            // The next walk starts within the same update and the result goes back to working, so
            // the end of one walk is not reported while the chain goes on.
            if (NextWaypoint(false)) {
                GoToWaypoint();
                result = TASK_WORKING;
            } else {
                result = TASK_DONE;
            }
        }
    }
    SetStatus(result);
    return result;
}

void WaypointTimidTask::OnNotify(xEntity::eNotify& notify) {
    if (m_walk.IsActive()) m_walk.OnNotify(notify);
}

void WaypointTimidTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    writer["waypoint_id"] << m_waypointId << xIo::xSdl::endl;
    // The key is "walktask" here but "walk_task" in the bold task; each must match its own Load,
    // or the walk is not read back.
    SaveSubTask(writer, {{"walktask", &m_walk}});
}

void WaypointTimidTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // Marked as consumed in advance, and taken back for a key that neither the base, the
        // sub-task nor this task knows.
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"walktask", &m_walk}})) return;
        if (key == "waypoint_id") reader >> m_waypointId;
        else item.consumed = 0;
    });
}

// --- bold ------------------------------------------------------------------------------------------

std::unique_ptr<Task> WaypointBoldTask::Clone() const {
    auto copy = std::make_unique<WaypointBoldTask>();
    copy->CopyFrom(*this);
    return copy;
}

void WaypointBoldTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* bold = TaskCast<WaypointBoldTask>(&other);
    if (!bold) return;
    m_waypointId = bold->m_waypointId;
    m_walk.CopyFrom(bold->m_walk);
}

void WaypointBoldTask::SetParams(const StaticParams* params, const Success*) {
    const auto* chain = dynamic_cast<const WaypointBoldStaticParams*>(params);
    if (!chain) return;
    // Any non-zero mode counts as aggressive.
    m_isAgressive = chain->mode != 0;
    FindFirstWaypoint(chain->group);
}

void WaypointBoldTask::OnInit() {
    // All three are prepared now, since a timer or an attack can make a fight current later
    // without another Init.
    m_walk.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_attack.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_zone.Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

void WaypointBoldTask::OnStart() {
    // The first look for a zone fight comes one full period after the start.
    m_timer = DeadlineIn(WaypointBoldUpdateTime().Get());
    GoToWaypoint();
}

bool WaypointBoldTask::TryZoneFight() {
    const xHelper::xWaypoint::eWaypoint* waypoint = FindWaypoint(m_waypointId);
    if (!waypoint) return false;
    AttackEntityInZoneStaticParams zone;
    // Stays false whatever m_isAgressive says; that flag only matters in ReactToAttack.
    zone.isAggressive = false;
    zone.centre = waypoint->position.XY();
    zone.internalRadius = WaypointBoldInternalRadius().Get();
    zone.externalRadius = WaypointBoldExternalRadius().Get();
    // Proposed while the walk is still current: if it is refused, nothing has been reset and the
    // unit walks on.
    if (!ProposeAndApply(m_zone, &zone)) return false;
    ResetCurrentTask();
    SetCurrentTask(&m_zone);
    return true;
}

TaskStatus WaypointBoldTask::Update() {
    TaskStatus result = TASK_WORKING;
    // A timer of 0 is off. It is set again before the current task is checked, so a period that
    // runs out during a fight passes without a look. A zone fight started here gets its first
    // Update on the next call.
    if (m_timer != 0 && DeadlineReached(m_timer)) {
        m_timer = DeadlineIn(WaypointBoldUpdateTime().Get());
        if (GetCurrentTask() == &m_walk && TryZoneFight()) {
            SetStatus(result);
            return result;
        }
    }
    Task* current = GetCurrentTask();
    if (!current) {
        result = TASK_FAILED;
    } else if (const TaskStatus sub = current->Update(); sub != TASK_WORKING) {
        // Only an ended zone fight may lead back to the same waypoint; any other sub-task, done or
        // failed, moves on to the follower.
        if (NextWaypoint(current == &m_zone)) GoToWaypoint();
        else result = TASK_DONE;
    }
    SetStatus(result);
    return result;
}

void WaypointBoldTask::OnNotify(xEntity::eNotify& notify) {
    if (Task* current = GetCurrentTask(); current && current->IsActive()) NotifyCurrentTask(notify);
}

bool WaypointBoldTask::ReactToAttack(xEntity::eEntity* attacker) {
    if (!attacker) return true;
    // The running sub-task is asked first, so a fight under way can deal with the attacker without
    // being replaced.
    if (Task* current = GetCurrentTask(); current && current->HandleAttack(attacker)) return true;
    if (!m_isAgressive) {
        const xHelper::xWaypoint::eWaypoint* waypoint = FindWaypoint(m_waypointId);
        // Measured from the waypoint, not from the unit: with a radius of 20 an attacker at 25 is
        // ignored and one at exactly 20 is fought. An aggressive unit skips this test, so it
        // fights back even without a waypoint.
        if (!waypoint || GroundDistance(attacker, waypoint->position.XY()) > WaypointBoldExternalRadius().Get()) return true;
    }
    FightAttacker(*this, m_attack, attacker);
    return true;
}

void WaypointBoldTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    writer["waypoint_id"] << m_waypointId << endl;
    writer["timer"] << SecondsLeft(m_timer) << endl;
    writer["is_agressive"] << m_isAgressive << endl;
    SaveSubTask(writer, {{"walk_task", &m_walk}, {"attack_entity_task", &m_attack}, {"attack_entity_in_zone_task", &m_zone}});
}

void WaypointBoldTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) ||
            LoadSubTaskKey(reader, key, {{"walk_task", &m_walk}, {"attack_entity_task", &m_attack}, {"attack_entity_in_zone_task", &m_zone}}))
            return;
        if (key == "waypoint_id") {
            reader >> m_waypointId;
        } else if (key == "timer") {
            const float seconds = Utility::ReadFiniteFloat(reader, "timer");
            // Zero must stay 0, which Update takes as no timer. Other values count from the moment
            // of loading, so 0.5 falls due half a second later.
            m_timer = seconds == 0.0f ? 0 : DeadlineIn(seconds);
        } else if (key == "is_agressive") {
            reader >> m_isAgressive;
        } else {
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
