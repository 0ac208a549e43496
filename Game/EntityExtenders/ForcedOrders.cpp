/*
 * Routes orders, behaviour look-ups and locks through one shared table of function pointers. Until
 * InstallForcedOrders fills it, orders answer false and look-ups answer null. The lock calls go
 * through untested, so they depend on a behaviour obtained after installation.
 */
#include "Game/EntityExtenders/ForcedOrders.h"

namespace Game::AI {

namespace {

// The table is built on the first call, so it exists even if another file's static initialiser
// installs the orders.
ForcedOrders& InstalledForcedOrders() {
    static ForcedOrders orders;
    return orders;
}

}  // namespace

void InstallForcedOrders(const ForcedOrders& orders) { InstalledForcedOrders() = orders; }

Behaviour* FindBehaviour(const xEntity::eEntity* entity) {
    const ForcedOrders& orders = InstalledForcedOrders();
    return orders.findBehaviour ? orders.findBehaviour(entity) : nullptr;
}

// A behaviour exists only once the orders are installed, so the locks need no check.
void LockKnockback(Behaviour& behaviour) { InstalledForcedOrders().lockKnockback(behaviour); }
void UnlockKnockback(Behaviour& behaviour) { InstalledForcedOrders().unlockKnockback(behaviour); }
void LockStun(Behaviour& behaviour) { InstalledForcedOrders().lockStun(behaviour); }
void UnlockStun(Behaviour& behaviour) { InstalledForcedOrders().unlockStun(behaviour); }

}  // namespace Game::AI

namespace Game {

bool GiveAttackOrder(xEntity::eEntity* unit, xEntity::eEntity* target) {
    const AI::ForcedOrders& orders = AI::InstalledForcedOrders();
    // False means either that no handler is installed or that the handler refused; callers cannot
    // tell the two apart.
    return orders.giveAttackOrder && orders.giveAttackOrder(unit, target);
}

bool GiveProtectOrder(xEntity::eEntity* unit, xEntity::eEntity* target) {
    const AI::ForcedOrders& orders = AI::InstalledForcedOrders();
    return orders.giveProtectOrder && orders.giveProtectOrder(unit, target);
}

bool ReleaseFromOrders(xEntity::eEntity* unit) {
    const AI::ForcedOrders& orders = AI::InstalledForcedOrders();
    return orders.releaseFromOrders && orders.releaseFromOrders(unit);
}

}  // namespace Game
