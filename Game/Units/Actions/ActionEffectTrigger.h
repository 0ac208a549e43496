#pragma once
// A visual effect of a unit action on one of its anchors (Self, Weapon, Target, Arrow): the moment
// it plays, the effect entity and the bone it hangs on.
#include "engine/core/Tag.h"

namespace Game::UnitActions {

struct ActionEffectTrigger {
    enum Event : int { NONE = 0, ON_START = 1, ON_APPLY = 2, ON_SPAWN_MISSILE = 3 };
    enum Anchor : int { SELF = 0, WEAPON = 1, TARGET = 2, ARROW = 3, ANCHORS = 4 };

    int event = NONE;
    eTag effect;
    eTag bone;
};

}  // namespace Game::UnitActions
