#pragma once
// Whether an entity is a fit target of a spell for a kingdom. The tests, in order, the first that
// fails refusing it:
//   1. the spell's class filter (PassesClassFilter);
//   2. alive - except for a grave spell, whose targets are dead;
//   3. not hidden under the kingdom's fog of war (skipped when the mission has no such kingdom);
//   4. not a unit inside a building;
//   5. a spell for any target takes it now;
//   6. the diplomatic relation of the entity's kingdom to the caster's: an enemy spell wants
//      enemies, a friend spell allies or the caster's own, a caster spell the caster's own, a grave
//      spell a grave of an ally or of the caster's own. No nationality, or a kingdom the diplomacy
//      does not hold: refused.
#include "Game/Magic/Spell.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class KingdomDescriptor;

bool IsValidTargetForKingdom(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom, int target,
                             const Magic::Spell::ClassList& filter);

namespace Magic {

// True for an empty filter, a null entity or one without entity classes; else whether the entity
// has one of the filter's classes.
bool PassesClassFilter(const Spell::ClassList& filter, const xEntity::eEntity* entity);

}  // namespace Magic

}  // namespace Game
