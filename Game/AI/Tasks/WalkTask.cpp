/*
 * Sends a unit to a point on the ground through its mover. SetParams takes a path handle and
 * stores target, distance and stopping; OnStart hands target and distance to the mover under that
 * handle, searches the path and sets the unit moving. OnStop halts the unit and gives the handle
 * back only while stopping is set. SetParams must therefore come before the start.
 */
#include "Game/AI/Tasks/WalkTask.h"

#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/EntityExtenders/Mover.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {
constexpr uint32_t WALK_EXACT_PATH = 1;
}

const char WalkTask::TYPE_NAME[] = "WalkTask";

std::unique_ptr<Task> WalkTask::Clone() const {
    auto copy = std::make_unique<WalkTask>();
    copy->CopyFrom(*this);
    return copy;
}

void WalkTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    if (const auto* walk = TaskCast<WalkTask>(&other)) {
        m_target = walk->m_target;
        m_distance = walk->m_distance;
    }
}

void WalkTask::SetParams(const StaticParams* params, const Success*) {
    // Done before the type check, so parameters of another type still get a handle but leave the
    // former target in place.
    TakeHandleIfInvalid();
    if (const auto* walk = dynamic_cast<const WalkStaticParams*>(params)) {
        m_target = walk->target;
        m_distance = walk->distance;
        m_isStopping = walk->isStopping;
    }
}

void WalkTask::Reset() {
    m_target = Vec2();
    m_distance = -1.0f;
    m_isStopping = true;
}

void WalkTask::OnStart() {
    StartEndTimer();
    eIMover* mover = Mover();
    if (!mover) return;
    const int handle = static_cast<int>(GetPathHandle());
    // The OR keeps the flags the handle already carries.
    uint32_t flags = mover->GetPathFlags(handle) | WALK_EXACT_PATH;
    mover->SetPathFlags(handle, flags);
    // Destination and distance must be set before FindPath, and Move follows the path it searched
    // for.
    mover->SetPathDestination(handle, m_target);
    mover->SetAttackDistance(handle, m_distance);
    mover->FindPath(handle);
    mover->Move(handle);
}

void WalkTask::OnStop() {
    if (m_isStopping) StopAndRelease();
}

void WalkTask::SaveOwnKeys(xIo::xSdl::eWriter& writer) const {
    writer["distance"] << m_distance << xIo::xSdl::endl;
    writer["is_stopping"] << m_isStopping << xIo::xSdl::endl;
}

bool WalkTask::LoadOwnKey(xIo::xSdl::eReader& reader, const string& key) {
    if (key == "distance") {
        m_distance = reader.ReadDistance("distance");
    } else if (key == "is_stopping") {
        m_isStopping = reader.GetBool();
    } else {
        return false;
    }
    return true;
}

}  // namespace Game::AI
