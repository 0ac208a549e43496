#pragma once
// The selection type of an entity or a zone: what kind of thing it is for the pick and whether the
// player may select it now.
#include "Game/Utility/SelectionItem.h"
#include "engine/geometry/Vec3.h"

namespace Game {
class Kingdom;
}

namespace Game::EntitySelect {

// The current player's kingdom, or null without a current player or when the mission does not
// hold its kingdom.
const Kingdom* CurrentKingdom();

// First rule that applies: a chest 16; a flag view with an entry 1; no current player or kingdom,
// or no nationality with a fatherland 128; dead without a grave and not the sewers 128 (not
// selectable); a unit 2 (256 without unit extender or grave; not selectable inside a building); a
// building 4; the sewers 4 with the sewers byte; else 256.
SelectionType GetSelectionType(const xEntity::eEntity* entity);
// An item for the entity, of its selection type.
SelectionItem MakeItem(xEntity::eEntity* entity);
SelectionItem MakeItem(const xHelper::eZone* zone);
// A circle zone's centre at height 0; another shape warns and gives the origin; null gives the
// origin silently.
Vec3 ZoneCenter(const xHelper::eZone* zone);
// The entity leads its party: its behaviour names a party that the parties observer holds for its
// kingdom, and the party's first member is the entity.
bool IsSelectableUnit(const xEntity::eEntity* entity);
// Whether the entity leads its party (the party of its behaviour's party id in its kingdom names it
// in the leader slot). The party records come with the parties: until then no entity leads one.
bool IsPartyLeader(const xEntity::eEntity* entity);
// The is-alive flag of the entity's death extender; an entity without one counts as alive.
bool IsAlive(const xEntity::eEntity* entity);
// The entity's position, else the zone's centre.
Vec3 ItemPosition(const SelectionItem& item);

}  // namespace Game::EntitySelect
