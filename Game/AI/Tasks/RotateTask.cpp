/*
 * Gives the mover a point to face and asks it to turn, both under the path handle the task holds.
 */
#include "Game/AI/Tasks/RotateTask.h"

#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/RotateStaticParams.h"
#include "Game/EntityExtenders/Mover.h"

namespace Game::AI {

const char RotateTask::TYPE_NAME[] = "RotateTask";

std::unique_ptr<Task> RotateTask::Clone() const {
    auto copy = std::make_unique<RotateTask>();
    copy->CopyFrom(*this);
    return copy;
}

void RotateTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    // Another type of task leaves the point as it was.
    if (const auto* rotate = TaskCast<RotateTask>(&other)) m_target = rotate->m_target;
}

void RotateTask::SetParams(const StaticParams* params, const Success*) {
    TakeHandleIfInvalid();
    if (const auto* rotate = dynamic_cast<const RotateStaticParams*>(params)) m_target = rotate->target;
}

void RotateTask::OnStart() {
    StartEndTimer();
    if (eIMover* mover = Mover()) {
        // The point must go in before the turn is asked for, since Rotate is given the handle
        // alone.
        mover->SetPathLookAt(static_cast<int>(GetPathHandle()), m_target);
        mover->Rotate(static_cast<int>(GetPathHandle()));
    }
}

}  // namespace Game::AI
