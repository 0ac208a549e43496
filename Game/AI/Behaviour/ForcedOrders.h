#pragma once
// Orders that take a unit out of its own life and give it back (a taunt makes a unit attack the
// one who taunted it until the taunt ends).
namespace xEntity {
class eEntity;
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
