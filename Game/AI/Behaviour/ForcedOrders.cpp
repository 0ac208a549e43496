#include "Game/AI/Behaviour/ForcedOrders.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/Vision/Sensor.h"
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

bool GiveProtectOrder(xEntity::eEntity* unit, xEntity::eEntity* target) {
    AI::Behaviour* behaviour = AI::Behaviour::Find(unit);
    if (!behaviour) return false;
    float internal = 12.0f;
    float external = 18.0f;
    if (const AI::Vision::Sensor* sensor = AI::Vision::Sensor::Find(unit)) {
        internal = sensor->GetViewRadius();
        external = 1.25f * internal;
    }
    behaviour->SetStrategy(AI::Behaviour::GOLEM);
    behaviour->ExecuteOrder(AI::Order("ProtectEntityTask", target, internal, external));
    return true;
}

bool ReleaseFromOrders(xEntity::eEntity* unit) {
    AI::Behaviour* behaviour = AI::Behaviour::Find(unit);
    if (!behaviour) return false;
    behaviour->SetStrategy(AI::Behaviour::EVERYDAY);
    return true;
}

}  // namespace Game
