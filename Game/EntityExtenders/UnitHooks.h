#pragma once
// What the extenders ask of a unit, answered by the units, which install these hooks when they
// register: a building's timed action joins and leaves its action manager, a jailer sends a hero
// to a guild, a level dresses the unit in its level's pieces. Before that (or without the unit's
// extenders) the answers are "nothing there".
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct UnitHooks {
    // Adds the action to the entity's action manager and casts it on the entity `casts` times;
    // nothing without an action manager.
    void (*addAction)(xEntity::eEntity* entity, const eTag& action, int casts) = nullptr;
    // Removes the action from the entity's action manager.
    void (*removeAction)(xEntity::eEntity* entity, const eTag& action) = nullptr;
    // Whether the entity is a unit that finds its owner building now.
    bool (*findOwnerBuilding)(xEntity::eEntity* unit) = nullptr;
    // Makes the building the unit's owner building.
    void (*setOwnerBuilding)(xEntity::eEntity* unit, xEntity::eEntity* building) = nullptr;
    // Hangs the pieces of the unit type's level upgrades above `shown` up to `level` on the unit;
    // whether the type has any level upgrades.
    bool (*dressForLevel)(xEntity::eEntity* unit, int shown, int level) = nullptr;
};

// Replaces the hooks installed before.
void InstallUnitHooks(const UnitHooks& hooks);
// The hooks as the units installed them (all null before).
const UnitHooks& InstalledUnitHooks();

}  // namespace Game
