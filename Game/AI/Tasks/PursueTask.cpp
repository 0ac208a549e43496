/*
 * Keeps an embedded walk aimed at an entity that may move. SetParams stores the target, offset and
 * path info, and OnStart issues the first destination through Repath, so the target has to be set
 * before the task starts. From then on Update compares the present goal with m_position, the goal
 * last handed to the walk, redirects the walk when the two have drifted apart, and passes the
 * walk's status on as its own. m_position must therefore change together with the walk's
 * destination, which is why Repath sets both.
 */
#include "Game/AI/Tasks/PursueTask.h"

#include "Game/AI/AITunables.h"
#include "Game/AI/Deadline.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/io/Sdl/QuantTimerIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char PursueTask::TYPE_NAME[] = "PursueTask";

std::unique_ptr<Task> PursueTask::Clone() const {
    auto copy = std::make_unique<PursueTask>();
    copy->CopyFrom(*this);
    return copy;
}

// A task of another type contributes only its base part.
void PursueTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* pursue = TaskCast<PursueTask>(&other);
    if (!pursue) return;
    m_info = pursue->m_info;
    m_target = pursue->m_target.Get();
    m_limitTimer = pursue->m_limitTimer;
    m_position = pursue->m_position;
    m_walk.CopyFrom(pursue->m_walk);
}

void PursueTask::SetParams(const StaticParams* params, const Success*) {
    const auto* pursue = dynamic_cast<const PursueStaticParams*>(params);
    if (!pursue) return;
    m_delta = pursue->delta;
    m_info = pursue->info;
    m_target = pursue->target.Get();
    if (!pursue->isInfinity) m_limitTimer.SetDue(DeadlineIn(PursueLimitTime().Get()));
}

Vec2 PursueTask::Goal(const xEntity::eEntity* target) const {
    if (Building::FromEntity(target)) return m_info.point.XY();
    return target->Position().XY() + m_delta;
}

bool PursueTask::Repath() {
    const xEntity::eEntity* target = m_target.Get();
    if (!target) return false;
    m_position = Goal(target);
    // The running walk is ended without SetStopping, unlike in OnStop, so the unit keeps moving.
    // The walk gets its new parameters while it is not the current task and is then started again
    // with them.
    ResetCurrentTask();
    const WalkStaticParams params(m_position, m_info.distance, false);
    m_walk.SetParams(&params, nullptr);
    SetCurrentTask(&m_walk);
    return true;
}

TaskStatus PursueTask::Update() {
    const xEntity::eEntity* target = m_target.Get();
    if (!target) {
        SetStatus(TASK_FAILED);
        return GetStatus();
    }
    if (m_limitTimer.Expired()) {
        // Stopped as it fires, so that the same old limit does not end a later pursuit at once.
        // The check comes before the walk's update, so a unit about to arrive in this call still
        // ends idle.
        m_limitTimer.Stop();
        SetStatus(TASK_IDLE);
        return GetStatus();
    }
    const Vec2 goal = Goal(target);
    const float moved = (goal - m_position).Length();
    // The way left is measured to the last destination, not to the target's new place; without an
    // owner it is 0 and only the slack counts. With 10 units left the goal may drift 10 x 0.2 +
    // 0.5 = 2.5 units before a redirect, with 1 unit left only 0.7, so the aim gets finer as the
    // unit closes in.
    const float left = (m_position - (GetOwner() ? GetOwner()->Position().XY() : m_position)).Length();
    if (moved > left * REPATH_SHARE + REPATH_SLACK) Repath();
    SetStatus(m_walk.Update());
    return GetStatus();
}

bool PursueTask::IsInterruptible() const {
    const Task* current = GetCurrentTask();
    return current ? current->IsInterruptible() : true;
}

void PursueTask::Reset() {
    m_delta = Vec2();
    m_info.Reset();
    m_target = nullptr;
}

void PursueTask::OnInit() { m_walk.Init(GetOwner(), GetPurchaser(), GetTargetManager()); }

void PursueTask::OnStart() {
    // Repath fails only without a target. That is just logged here; the next Update finds the
    // target missing and answers TASK_FAILED.
    if (Repath()) return;
    xDebug::Error("ai/tasks/PursueTask", 112,
                  format("%1% - %2%: expression failed: result", Utility::EntityToString(GetOwner()),
                         string("Activate \"WalkTask\" failed.")));
}

void PursueTask::OnStop() {
    // Has to be set before the reset, because the reset is what ends the walk.
    m_walk.SetStopping(true);
    ResetCurrentTask();
}

void PursueTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    SaveSubTask(writer, {{"walktask", &m_walk}});
    if (const xEntity::eEntity* target = m_target.Get()) Utility::StoreEntityId(writer, "target", target);
    writer["delta"] << m_delta.x << m_delta.y << endl;
    writer["point"] << m_info.point.x << m_info.point.y << m_info.point.z << endl;
    writer["distance"] << m_info.distance << endl;
    // Saved so that the first Update after loading measures the drift from the destination the
    // saved walk was given.
    writer["position"] << m_position.x << m_position.y << endl;
    writer["limit_timer"] << m_limitTimer << endl;
}

void PursueTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"walktask", &m_walk}})) return;
        if (key == "target") {
            if (!Utility::ReadEntityLink(reader, m_target))
                xDebug::Warning(1, "ai/tasks/PursueTask", 150, "PursueTask::Load: Target entity not found!\n");
        } else if (key == "delta") {
            m_delta = Utility::ReadFinitePoint2(reader, "delta");
        } else if (key == "point") {
            m_info.point = Utility::ReadFinitePoint(reader, "point");
        } else if (key == "distance") {
            m_info.distance = reader.ReadDistance("distance");
        } else if (key == "position") {
            m_position = Utility::ReadFinitePoint2(reader, "position");
        } else if (key == "limit_timer") {
            reader >> m_limitTimer;
        } else {
            item.consumed = 0;  // "updatetimer" and "update_timer" of older saves, and anything unknown
        }
    });
}

}  // namespace Game::AI
