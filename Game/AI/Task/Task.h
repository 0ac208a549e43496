#pragma once
// The base of the unit AI's tasks. Every task class is registered under its class name in the
// task registry (TaskRegistry.h) and created by that name. The operations that tasks share
// (activation, updates, proposals, saving) are added with the tasks themselves.
namespace Game::AI {

class Task {
public:
    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // The registered name ("GuardTask"): the class name without namespace.
    virtual const char* GetTypeName() const = 0;
};

}  // namespace Game::AI
