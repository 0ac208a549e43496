#pragma once
// The scorer of a unit's candidates: how much the unit wants to run a task on an entity. Units
// without one take the first candidate a task can serve.
namespace xEntity {
class eEntity;
}

namespace Game::AI {

class TargetManager {
public:
    virtual ~TargetManager() = default;
    // The score of the candidate for the task of that id (Task::GetId).
    virtual float Evaluate(xEntity::eEntity* candidate, const char* taskId) = 0;
};

// What a unit shops with (its purchaser); tasks that buy know it.
class Purchaser {
public:
    virtual ~Purchaser() = default;
};

}  // namespace Game::AI
