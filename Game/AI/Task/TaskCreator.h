#pragma once
// The creator of one task class in the task registry, and the cast of a task to its class by id.
//
//     Game::AI::TaskRegistry::Register<Game::AI::WaitingTask>();   // under "WaitingTask"
//     if (auto* waiting = Game::AI::TaskCast<Game::AI::WaitingTask>(task)) ...
//
// X gives `static const char* const TYPE_NAME` (its registered name, also its id) and
// `static constexpr const char* CLASS_NAME` ("class Game::AI::WaitingTask").
#include "Game/AI/Task/Task.h"
#include "Game/Utility/ObjectFactory.h"

namespace Game::AI {

template <class X>
class TaskCreator : public Utility::BaseObjectCreator<Task> {
public:
    Task* Create() const override { return new X; }
    string ClassName() const override { return X::CLASS_NAME; }
    // The registered name.
    void GetName(string& name) const { name = X::TYPE_NAME; }
    const void* GetId() const override { return X::TYPE_NAME; }
};

// The task itself when it is an X (same id), else null.
template <class X>
X* TaskCast(Task* task) {
    return task && task->GetId() == X::TYPE_NAME ? static_cast<X*>(task) : nullptr;
}
template <class X>
const X* TaskCast(const Task* task) {
    return task && task->GetId() == X::TYPE_NAME ? static_cast<const X*>(task) : nullptr;
}

}  // namespace Game::AI
