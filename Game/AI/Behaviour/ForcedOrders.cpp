#include "Game/AI/Behaviour/ForcedOrders.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/Death/Death.h"
#include "engine/entity/Entity.h"

namespace Game {

bool GiveAttackOrder(xEntity::eEntity* unit, xEntity::eEntity* target) {
    if (!Death::IsEntityAlive(unit)) return false;
    AI::Behaviour* behaviour = AI::Behaviour::Find(unit);
    if (!behaviour) return false;
    behaviour->SetStrategy(AI::Behaviour::GOLEM);
    behaviour->ExecuteOrder(AI::Order("AttackEntityTask", target));
    return true;
}

bool CancelForcedOrder(xEntity::eEntity* unit) {
    AI::Behaviour* behaviour = AI::Behaviour::Find(unit);
    if (!behaviour) return false;
    behaviour->SetStrategy(AI::Behaviour::EVERYDAY);
    return true;
}

}  // namespace Game
