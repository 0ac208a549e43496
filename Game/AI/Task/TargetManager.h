#pragma once
// The scorer of a unit's candidates: how much the unit wants to run a task on an entity. Units
// without one take the first candidate a task can serve. (What a hero shops with is its
// purchaser, Game/AI/Purchaser/Purchaser.h.)
#include "engine/core/Tag.h"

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

}  // namespace Game::AI
