/*
 * Connects a table of plain functions to the behaviour, so that callers can command a unit through
 * the table. The order functions find the unit's behaviour, switch its strategy and then hand over
 * an order, returning false when there is no behaviour. InstallForcedOrders fills the table with
 * them and with the lock functions, then installs it.
 */
#include "Game/EntityExtenders/ForcedOrders.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/Death/Death.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

namespace {

bool OrderToAttack(xEntity::eEntity* unit, xEntity::eEntity* target) {
    if (!Death::IsEntityAlive(unit)) return false;
    Behaviour* behaviour = Behaviour::Find(unit);
    if (!behaviour) return false;
    behaviour->SetStrategy(Behaviour::GOLEM);
    behaviour->ExecuteOrder(Order("AttackEntityTask", target));
    return true;
}

bool OrderToProtect(xEntity::eEntity* unit, xEntity::eEntity* target) {
    Behaviour* behaviour = Behaviour::Find(unit);
    if (!behaviour) return false;
    float internal = 12.0f;
    float external = 18.0f;
    // With a view radius of 20 the target is guarded within 20 and 25.
    if (const Vision::Sensor* sensor = Vision::Sensor::Find(unit)) {
        internal = sensor->GetViewRadius();
        external = 1.25f * internal;
    }
    behaviour->SetStrategy(Behaviour::GOLEM);
    behaviour->ExecuteOrder(Order("ProtectEntityTask", target, internal, external));
    return true;
}

bool ReleaseToOwnLife(xEntity::eEntity* unit) {
    Behaviour* behaviour = Behaviour::Find(unit);
    if (!behaviour) return false;
    behaviour->SetStrategy(Behaviour::EVERYDAY);
    return true;
}

}  // namespace

void Behaviour::InstallForcedOrders() {
    ForcedOrders orders;
    orders.giveAttackOrder = &OrderToAttack;
    orders.giveProtectOrder = &OrderToProtect;
    orders.releaseFromOrders = &ReleaseToOwnLife;
    orders.findBehaviour = &Behaviour::Find;
    // The lock entries take a behaviour, not a unit; findBehaviour supplies it.
    orders.lockKnockback = [](Behaviour& behaviour) { behaviour.LockKnockback(); };
    orders.unlockKnockback = [](Behaviour& behaviour) { behaviour.UnlockKnockback(); };
    orders.lockStun = [](Behaviour& behaviour) { behaviour.LockStun(); };
    orders.unlockStun = [](Behaviour& behaviour) { behaviour.UnlockStun(); };
    // The qualified name is needed: inside this method the bare name would find the method itself.
    Game::AI::InstallForcedOrders(orders);
}

}  // namespace Game::AI
