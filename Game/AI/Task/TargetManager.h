#pragma once
// The scorer of a unit's candidates: how much the unit wants to run a task on an entity. Units
// without one take the first candidate a task can serve.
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

// What a unit shops with (its purchaser); tasks that buy know it. The shopping itself comes with
// the heroes' purchaser: until then nothing is chosen and nothing bought.
class Purchaser {
public:
    virtual ~Purchaser() = default;
    // Whether the unit wants something the building sells; then its commodity kind and item tag.
    virtual bool ChooseCommodity(xEntity::eEntity* /*unit*/, xEntity::eEntity* /*building*/, int& /*kind*/, eTag& /*tag*/) {
        return false;
    }
    // Places the purchase as a trade order of the building's seller; true when it was placed.
    virtual bool Buy(xEntity::eEntity* /*unit*/, xEntity::eEntity* /*building*/, int /*kind*/, const eTag& /*tag*/) { return false; }
};

}  // namespace Game::AI
