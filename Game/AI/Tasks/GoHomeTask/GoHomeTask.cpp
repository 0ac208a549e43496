/*
 * Connects an order to the building visit: SetParams passes on the place and the building, and a
 * later order's notification releases the unit.
 */
#include "Game/AI/Tasks/GoHomeTask/GoHomeTask.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/GoHomeStaticParams.h"
#include "engine/entity/Notify.h"

namespace Game::AI {

const char GoHomeTask::TYPE_NAME[] = "GoHomeTask";

std::unique_ptr<Task> GoHomeTask::Clone() const {
    auto copy = std::make_unique<GoHomeTask>();
    copy->CopyFrom(*this);
    return copy;
}

void GoHomeTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* home = TaskCast<GoHomeTask>(&other);
    if (!home) return;
    m_movement = home->m_movement;
    m_use.CopyFrom(home->m_use);
}

// Parameters of another type change nothing, and the proposal is ignored.
void GoHomeTask::SetParams(const StaticParams* params, const Success*) {
    const auto* home = dynamic_cast<const GoHomeStaticParams*>(params);
    if (!home) return;
    m_movement.position = home->outPosition;
    SetBuilding(home->home.Get());
}

// Only lowers the flag; the unit gets out when the movement's CanLeave is next asked.
void GoHomeTask::OnVisitNotify(xEntity::eNotify& notify) {
    if (notify.Code() == Behaviour::NC_ORDER_GIVEN) m_movement.isOrder = false;
}

}  // namespace Game::AI
