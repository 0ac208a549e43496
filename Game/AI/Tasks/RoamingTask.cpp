/*
 * Keeps one sub-task current and reports its status as the roam's own. Just a running walk is ever
 * swapped for work, so work once begun goes on to its own end.
 */
#include "Game/AI/Tasks/RoamingTask.h"

#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/AI/Tasks/WanderPoint.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

TaskStatus RoamingTask::Update() {
    // The timer is asked before the task check, so it is polled on every update, even while work
    // runs.
    if (m_updateTimer.Elapsed(LookPeriod()) && GetCurrentTask() == &m_walk) {
        if (Task* work = FindWork()) {
            // The walk is dropped before the work takes its place, and this call returns without
            // updating the work.
            ResetCurrentTask();
            SetCurrentTask(work);
            SetStatus(TASK_WORKING);
            return TASK_WORKING;
        }
    }
    Task* current = GetCurrentTask();
    const TaskStatus result = current ? current->Update() : TASK_DONE;
    SetStatus(result);
    return result;
}

bool RoamingTask::IsInterruptible() const {
    const Task* current = GetCurrentTask();
    return !current || current->IsInterruptible();
}

void RoamingTask::OnNotify(xEntity::eNotify& notify) {
    if (GetCurrentTask()) NotifyCurrentTask(notify);
}

bool RoamingTask::ReactToAttack(xEntity::eEntity* attacker) {
    return FightUnlessHandled(*this, m_attack, attacker);
}

void RoamingTask::StartWalk(float firstBound, float secondBound) {
    const WalkStaticParams walk(WanderPoint(GetOwner()->Position().XY(), firstBound, secondBound), -1.0f, true);
    m_walk.SetParams(&walk, nullptr);
    SetCurrentTask(&m_walk);
}

}  // namespace Game::AI
