#pragma once
// What the items named after a table entry, granting a perk and bought at a price share
// (artefacts, enchants): their saved keys
//     {base_inventory {...item...}} {cost "money" 10.0 ...} {name "ring"} {perk "haste"}
// and their entry in the interface's item lists.
#include "engine/core/String.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

class eTag;

namespace Game {

class InventoryItem;
struct InventoryItemEntry;
class TreasureKeeper;

void SavePricedPerkItem(xIo::xSdl::eWriter& writer, const InventoryItem& item, const TreasureKeeper& price, const eTag& name,
                        const eTag& perk);
// Reads the key's value or block when it is one of the four (true); false for another key.
bool LoadPricedPerkItemKey(xIo::xSdl::eReader& reader, const string& key, InventoryItem& item, TreasureKeeper& price, eTag& name,
                           eTag& perk);

// The key "sell_<name>", the numbers 0 and `second`, the icon of the key and the rich text
// "name{#<key>_name}about{#<key>_desc}", then the item base's link; the base's answer.
bool DescribePricedPerkItem(const InventoryItem& item, InventoryItemEntry& entry, const eTag& name, int second);

}  // namespace Game
