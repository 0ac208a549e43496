#pragma once
// The values the editor offers for the item a commodity names: the names of the armour, weapon
// and bottle collections of the scene and of the artefact, elixir and enchant tables, in their
// order (the action names come from the unit actions' data base, UnitActions::GetAllUnitActions).
#include "engine/dda/ValueInfo.h"

namespace Game::Trading {

void GetArmourNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetWeaponNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetBottleNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetArtefactNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetElixirNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetEnchantNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game::Trading
