#pragma once
// One logic effect of a unit action (also copied into every damage record the action makes): its
// kind, and the perk or entity definition it names, a value, a cap and whether pets go.
#include "engine/core/Tag.h"

namespace Game::UnitActions {

struct ActionLogicEffect {
    enum Kind : int {
        NONE = 0,
        DAMAGE = 1,
        SUMMON = 2,
        THEFT = 3,
        TAUNT = 4,
        KNOCKBACK = 5,
        ADD_PERK = 6,
        REMOVE_PERK = 7,
        ADD_PERK_SELF = 8,
        HEAL_SELF = 9,
    };

    eTag tag;
    float value = 0.0f;
    int cap = 0;
    bool removePets = false;
    int kind = NONE;
};

}  // namespace Game::UnitActions
