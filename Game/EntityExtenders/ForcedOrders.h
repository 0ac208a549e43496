#pragma once
// Orders that take a unit out of its own life and give it back (a taunt makes a unit attack the
// one who taunted it until the taunt ends), and the locks of a knocked-back or stunned unit's
// behaviour. The fighting and the role-playing module give them; the unit AI carries them out
// (Game/AI/Behaviour/ForcedOrders.cpp) and installs them when its first behaviour is made, so
// that before then, as when no unit has a behaviour, nothing is ordered or locked.
namespace xEntity {
class eEntity;
}

namespace Game::AI {
class Behaviour;
}

namespace Game {

// A living unit with a behaviour follows orders (strategy 0) and is ordered to attack the target;
// false, with nothing changed, for a null unit, a dead one or one without a behaviour.
bool GiveAttackOrder(xEntity::eEntity* unit, xEntity::eEntity* target);
// A unit with a behaviour, alive or not, follows orders and is ordered to protect the target
// within the radii of its vision sensor (internal = its view radius, external = 1.25 x that),
// 12 and 18 without a sensor; false without a behaviour.
bool GiveProtectOrder(xEntity::eEntity* unit, xEntity::eEntity* target);
// A unit with a behaviour goes back to its own life (strategy 1); false without one.
bool ReleaseFromOrders(xEntity::eEntity* unit);

}  // namespace Game

namespace Game::AI {

// The entity's behaviour, or null.
Behaviour* FindBehaviour(const xEntity::eEntity* entity);
// Behaviour::LockKnockback, UnlockKnockback, LockStun and UnlockStun.
void LockKnockback(Behaviour& behaviour);
void UnlockKnockback(Behaviour& behaviour);
void LockStun(Behaviour& behaviour);
void UnlockStun(Behaviour& behaviour);

// What the unit AI answers for the functions above.
struct ForcedOrders {
    bool (*giveAttackOrder)(xEntity::eEntity* unit, xEntity::eEntity* target) = nullptr;
    bool (*giveProtectOrder)(xEntity::eEntity* unit, xEntity::eEntity* target) = nullptr;
    bool (*releaseFromOrders)(xEntity::eEntity* unit) = nullptr;
    Behaviour* (*findBehaviour)(const xEntity::eEntity* entity) = nullptr;
    void (*lockKnockback)(Behaviour& behaviour) = nullptr;
    void (*unlockKnockback)(Behaviour& behaviour) = nullptr;
    void (*lockStun)(Behaviour& behaviour) = nullptr;
    void (*unlockStun)(Behaviour& behaviour) = nullptr;
};

void InstallForcedOrders(const ForcedOrders& orders);

}  // namespace Game::AI
