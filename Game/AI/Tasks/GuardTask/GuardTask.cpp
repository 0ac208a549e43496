/*
 * Walks a guard round the points of its post and, for a patrol, interrupts the round to fight.
 * GuardTask takes a circuit in StartGuard, and Update then alternates between the walk and a timed
 * wait, with GoToNextPoint starting each leg. PatrolTask owns a GuardTask and a zone attack, and
 * exactly one of them is current when its Update steps. A fight that ends, well or badly, hands
 * control back to the guard, while a guard that fails ends the patrol.
 */
#include "Game/AI/Tasks/GuardTask/GuardTask.h"

#include <algorithm>
#include <cmath>

#include "Game/AI/Deadline.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/GuardPoint.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char GuardTask::TYPE_NAME[] = "GuardTask";
const char PatrolTask::TYPE_NAME[] = "PatrolTask";

namespace {

constexpr const char* kGuardSource = "ai/tasks/GuardTask";

// Reads the pairs of a "points" block; any value that is not a finite number empties the circuit,
// so that the guard starts a new one.
std::vector<Vec2> ReadCircuit(xIo::xSdl::eReader& reader) {
    std::vector<Vec2> points;
    // Reading goes on after a bad number so that the block is used up, and the whole circuit is
    // dropped at the end, since a list with one point missing would be a different round.
    bool finite = true;
    while (!reader.End()) {
        float x = 0.0f;
        reader >> x;
        if (reader.End()) break;  // an odd value out is no point
        float y = 0.0f;
        reader >> y;
        finite = finite && std::isfinite(x) && std::isfinite(y);
        points.emplace_back(x, y);
    }
    if (!finite) points.clear();
    return points;
}

}  // namespace

std::unique_ptr<Task> GuardTask::Clone() const {
    auto copy = std::make_unique<GuardTask>();
    copy->CopyFrom(*this);
    return copy;
}

void GuardTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* guard = TaskCast<GuardTask>(&other);
    if (!guard) return;
    m_indexPoint = guard->m_indexPoint;
    m_points = guard->m_points;
    m_guardPoint = guard->m_guardPoint.Get();
    m_walk.CopyFrom(guard->m_walk);
    m_timerWaiting = guard->m_timerWaiting;
}

void GuardTask::StartGuard() {
    xEntity::eEntity* owner = GetOwner();
    GuardPoint* post = GuardPoint::FromEntity(m_guardPoint.Get());
    // An owner building without a guard point leaves the index and the points as they were, so
    // Update calls here again on its next step if there is still no circuit.
    if (!post) return;
    // StartGuard can run again for a guard that is already on the list, for example from Update
    // after a load, and the test keeps it from being added twice.
    if (!post->HasGuard(owner->Id())) post->AddGuard(owner);
    const std::array<Vec2, 3> circuit = post->GetPatrolPoints();
    m_points.assign(circuit.begin(), circuit.end());
    m_indexPoint = 0;
    // The lowest bit of the draw decides: an odd number turns A, B, C into C, B, A, and an even
    // one leaves the order alone.
    if (xRnd::randomizer->Next() & 1u) std::reverse(m_points.begin(), m_points.end());
    GoToNextPoint();
}

void GuardTask::GoToNextPoint() {
    // One m_walk object serves every leg, so the leg before is ended before new parameters are put
    // into it.
    ResetCurrentTask();
    if (m_points.empty()) return;
    // Catches an index that does not fit the points, such as a loaded 7 with three points, which
    // restarts at 0.
    if (m_indexPoint < 0 || m_indexPoint >= static_cast<int>(m_points.size())) m_indexPoint = 0;
    const WalkStaticParams params(m_points[m_indexPoint], -1.0f, true);
    m_walk.SetParams(&params, nullptr);
    SetCurrentTask(&m_walk);
    // The index names the leg after the one just started. With three points, the walk to point 0
    // leaves 1 here, and the walk to point 2 wraps it to 0.
    if (++m_indexPoint >= static_cast<int>(m_points.size())) m_indexPoint = 0;
}

TaskStatus GuardTask::Update() {
    TaskStatus result = TASK_WORKING;
    // The post is tested before anything else, so a guard whose post is gone fails even in the
    // middle of a leg or a wait.
    if (!m_guardPoint.Get()) {
        result = TASK_FAILED;
    } else if (m_indexPoint < 0 || m_points.empty()) {
        // A loaded guard without a usable circuit starts a new one.
        StartGuard();
    } else if (const TaskStatus walk = m_walk.Update(); walk == TASK_FAILED) {
        result = TASK_FAILED;
    } else if (walk == TASK_DONE) {
        // Zero means that no wait is running. The first step after arrival sets the deadline, and
        // later steps come back here because the finished walk goes on answering TASK_DONE until
        // the next leg begins.
        if (m_timerWaiting == 0) {
            m_timerWaiting = DeadlineIn(WAIT_TIME);
        } else if (DeadlineReached(m_timerWaiting)) {
            m_timerWaiting = 0;
            GoToNextPoint();
        }
    }
    SetStatus(result);
    return result;
}

void GuardTask::OnNotify(xEntity::eNotify& notify) {
    if (m_walk.IsActive()) m_walk.OnNotify(notify);
}

void GuardTask::Reset() {
    // Update reads -1 as having no circuit and draws a new one.
    m_indexPoint = -1;
    m_guardPoint = nullptr;
}

void GuardTask::OnStart() {
    m_guardPoint = Unit::GetOwnerBuilding(GetOwner());
    if (m_guardPoint.Get()) StartGuard();
}

void GuardTask::OnStop() {
    if (xEntity::eEntity* post = m_guardPoint.Get()) {
        // The guard is struck off the post while the link still leads to it. OnStart looks the
        // post up afresh.
        if (GuardPoint* point = GuardPoint::FromEntity(post)) point->RemoveGuard(GetOwner()->Id());
        m_guardPoint = nullptr;
    }
    ResetCurrentTask();
}

void GuardTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    SaveSubTask(writer, {{"walktask", &m_walk}});
    if (const xEntity::eEntity* post = m_guardPoint.Get()) Utility::StoreEntityId(writer, "guardpointid", post);
    writer["timerwaiting"] << SecondsLeft(m_timerWaiting) << endl;
    // The mark -1 is left out because Load reports any negative index as an error. A missing key
    // leaves the index at its present value.
    if (m_indexPoint != -1) writer["indexpoint"] << m_indexPoint << endl;
    writer.begb("points");
    for (const Vec2& point : m_points) writer << point.x << point.y;
    writer.endbl();
}

void GuardTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // The key is claimed in advance, and the last branch gives it back if nobody knows it.
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"walktask", &m_walk}})) return;
        if (key == "guardpointid") {
            if (!Utility::ReadEntityLink(reader, m_guardPoint)) xDebug::Error(kGuardSource, __LINE__, "GuardPoint entity not found!");
        } else if (key == "timerwaiting") {
            const float seconds = Utility::ReadFiniteFloat(reader, "timerwaiting");
            // A stored 0 stays the mark for no wait instead of becoming a deadline.
            m_timerWaiting = seconds == 0.0f ? 0 : DeadlineIn(seconds);
        } else if (key == "indexpoint") {
            reader >> m_indexPoint;
            // With the index at -1, Update drops the loaded points and takes a new circuit from
            // the post.
            if (m_indexPoint < 0) {
                xDebug::Error(kGuardSource, __LINE__, "Uses: (index >= 0).");
                m_indexPoint = -1;
            }
        } else if (key == "points") {
            m_points = ReadCircuit(reader);
        } else {
            item.consumed = 0;  // "guardid", "timerredistribution", "isguardredistribution" of older saves
        }
    });
}

std::unique_ptr<Task> PatrolTask::Clone() const {
    auto copy = std::make_unique<PatrolTask>();
    copy->CopyFrom(*this);
    return copy;
}

void PatrolTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* patrol = TaskCast<PatrolTask>(&other);
    if (!patrol) return;
    m_guard.CopyFrom(patrol->m_guard);
    m_zone.CopyFrom(patrol->m_zone);
}

void PatrolTask::OnInit() {
    m_guard.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_zone.Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

TaskStatus PatrolTask::Update() {
    // An enemy is looked for only while the guard task is current, so a running fight is not
    // replaced by another.
    if (GetCurrentTask() == &m_guard) {
        const xEntity::eEntity* postEntity = m_guard.Post();
        if (const GuardPoint* post = GuardPoint::FromEntity(postEntity)) {
            const Vec2 here = GetOwner()->Position().XY();
            if ((here - postEntity->Position().XY()).Length() <= post->guardradius) {
                AttackEntityInZoneStaticParams zone;
                zone.isAggressive = true;
                // The centre is the guard's position at this moment, copied by value, so the zone
                // stays where it was when the guard moves during the fight.
                zone.centre = here;
                zone.internalRadius = post->zoneradius;
                zone.externalRadius = post->guardradius;
                // Without an accepted proposal the guard task stays current and the round goes on
                // undisturbed.
                if (ProposeAndApply(m_zone, &zone)) {
                    ResetCurrentTask();
                    SetCurrentTask(&m_zone);
                }
            }
        }
    }
    // Covers the first step and a patrol with no current task. After this block the current task
    // is not null, which the call to Update below relies on.
    if (GetCurrentTask() != &m_guard && GetCurrentTask() != &m_zone) {
        ResetCurrentTask();
        SetCurrentTask(&m_guard);
    }
    TaskStatus result = TASK_WORKING;
    // Read after the switch above, so a fight that has just been chosen takes its first step in
    // this same call.
    Task* current = GetCurrentTask();
    const TaskStatus sub = current->Update();
    // Failure and success of the fight are treated alike, and the patrol still reports that it is
    // working.
    if (current == &m_zone && sub != TASK_WORKING) {
        ResetCurrentTask();
        SetCurrentTask(&m_guard);
    } else if (current == &m_guard && sub == TASK_FAILED) {
        result = TASK_FAILED;
    }
    SetStatus(result);
    return result;
}

void PatrolTask::OnNotify(xEntity::eNotify& notify) {
    if (Task* current = GetCurrentTask(); current && current->IsActive()) NotifyCurrentTask(notify);
}

void PatrolTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveSubTask(writer, {{"guardtask", &m_guard}, {"attackinzonetask", &m_zone}});
}

void PatrolTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"guardtask", &m_guard}, {"attackinzonetask", &m_zone}})) return;
        item.consumed = 0;  // "isredistribution" of older saves
    });
}

}  // namespace Game::AI
