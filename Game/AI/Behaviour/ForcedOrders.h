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
// A unit with a behaviour goes back to its own life (strategy 1); false without one.
bool CancelForcedOrder(xEntity::eEntity* unit);

}  // namespace Game
