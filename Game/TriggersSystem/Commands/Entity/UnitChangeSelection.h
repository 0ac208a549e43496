#pragma once
// How "Unit action" and "Unit perk" choose the units they change: each atom selects afresh from
// the scene and makes the family's change (add in mode 0, remove in mode 1, nothing otherwise) on
// each unit chosen that is still there.
//   tag   the entities of the tag within the zone (a zone id no mission zone has restricts nothing)
//   name  the entity of that unique name when it is within the zone
//   zone  the kingdom's units inside the zone; nothing without a mission zone of that id or with
//         an empty kingdom (no kingdom bears the empty name)
#include "engine/core/String.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

class ScriptTargets;

// The change of one unit: the family's thing (an action id, a perk) added or removed by mode.
using UnitChange = void (*)(xEntity::eEntity* unit, int mode, const string& thing);

void ChangeTaggedUnits(UnitChange change, int mode, const string& tag, const string& zone, const string& thing);
void ChangeNamedUnit(UnitChange change, int mode, const string& name, const string& zone, const string& thing);
void ChangeKingdomUnitsInZone(UnitChange change, int mode, const string& zone, const string& kingdom, const string& thing);
// The change on every unit gathered.
void ChangeUnits(UnitChange change, int mode, const ScriptTargets& units, const string& thing);

}  // namespace Game::TriggerSystem
