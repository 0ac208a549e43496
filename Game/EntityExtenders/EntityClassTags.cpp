/*
 * Maps the class enum to tags by position. The enum value is the index into kTexts, so a new class
 * must be inserted at the same place in both lists. The tags are built once, on the first call of
 * Tags, and CreateClassTags merely brings that moment forward.
 */
#include "Game/EntityExtenders/EntityClassTags.h"

#include <array>

namespace Game {
namespace {

// Count fixes the size: a surplus text does not compile, but a missing one leaves a null pointer
// at the end.
constexpr std::array<const char*, static_cast<size_t>(EntityClass::Count)> kTexts = {
    "unit",     "building",  "hero",       "citizen",     "monster",    "creature",  "decore_creature",
    "beast",    "undead",    "magical",    "taxer",       "guard",      "peasant",   "caravan",
    "mage",     "rogue",     "hunter",     "warrior",     "elf",        "ice_mage",  "dwarf",
    "cleric",   "priest",    "darkpriest", "paladin",     "marksman",   "blademaster", "beastmaster",
    "hall_lords", "castle",  "statue",     "temple",      "peasant_house", "tower_guard", "tower_magic",
    "smithy",   "market",    "tavern",     "tradepost",   "loot",       "loot_locked", "chest",
};

const std::array<eTag, kTexts.size()>& Tags() {
    static const std::array<eTag, kTexts.size()> tags = [] {
        std::array<eTag, kTexts.size()> made;
        for (size_t i = 0; i < kTexts.size(); ++i) made[i] = eTag(kTexts[i]);
        return made;
    }();
    return tags;
}

}  // namespace

// The index is not checked, so Count must not be passed.
const eTag& ClassTag(EntityClass entityClass) { return Tags()[static_cast<size_t>(entityClass)]; }

void CreateClassTags() { Tags(); }

}  // namespace Game
