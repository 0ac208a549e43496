#pragma once
// The saved keys that the items named after a table entry, granting a perk and bought at a price
// share (artefacts, enchants):
//     {base_inventory {...item...}} {cost "money" 10.0 ...} {name "ring"} {perk "haste"}
#include "engine/core/String.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

class eTag;

namespace Game {

class InventoryItem;
class TreasureKeeper;

void SavePricedPerkItem(xIo::xSdl::eWriter& writer, const InventoryItem& item, const TreasureKeeper& price, const eTag& name,
                        const eTag& perk);
// Reads the key's value or block when it is one of the four (true); false for another key.
bool LoadPricedPerkItemKey(xIo::xSdl::eReader& reader, const string& key, InventoryItem& item, TreasureKeeper& price, eTag& name,
                           eTag& perk);

}  // namespace Game
