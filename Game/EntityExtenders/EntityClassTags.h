#pragma once
// The class tags of the world: what kind of thing an entity is ("unit", "hero", "castle"). They
// are interned once, when the world model registers, and compared by identity.
#include "engine/core/Tag.h"

namespace Game {

// In the order of the class table.
enum class EntityClass {
    Unit, Building, Hero, Citizen, Monster, Creature, DecoreCreature, Beast, Undead, Magical,
    Taxer, Guard, Peasant, Caravan, Mage, Rogue, Hunter, Warrior, Elf, IceMage,
    Dwarf, Cleric, Priest, DarkPriest, Paladin, Marksman, Blademaster, Beastmaster, HallLords, Castle,
    Statue, Temple, PeasantHouse, TowerGuard, TowerMagic, Smithy, Market, Tavern, Tradepost, Loot,
    LootLocked, Chest,
    Count
};

// The global tag of a class ("unit", ..., "decore_creature", ..., "chest").
const eTag& ClassTag(EntityClass entityClass);
// Interns every class tag (the registration of the world model calls it).
void CreateClassTags();

}  // namespace Game
