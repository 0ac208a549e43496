/*
 * Saves, loads and describes the part that priced items with a perk have in common, leaving each
 * class its own extra keys.
 */
#include "Game/InventoryItems/PricedPerkItem.h"

#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/Utility/MakeIconName.h"
#include "Localization/EntityKeys.h"
#include "engine/core/Tag.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void SavePricedPerkItem(xIo::xSdl::eWriter& writer, const InventoryItem& item, const TreasureKeeper& price, const eTag& name,
                        const eTag& perk) {
    writer.begb("base_inventory");
    // The qualified name bypasses virtual dispatch: a plain item.Save would reach Enchant::Save,
    // which calls this function again without end.
    item.InventoryItem::Save(writer);
    writer.endbl();
    writer.begb("cost");
    price.Save(writer);
    writer.endbl();
    writer["name"] << name.str() << xIo::xSdl::endl;
    writer["perk"] << perk.str() << xIo::xSdl::endl;
}

// On false nothing has been read, so the caller can still handle or reject the key.
bool LoadPricedPerkItemKey(xIo::xSdl::eReader& reader, const string& key, InventoryItem& item, TreasureKeeper& price, eTag& name,
                           eTag& perk) {
    if (key == "base_inventory") item.InventoryItem::Load(reader);
    else if (key == "cost") price.Load(reader);
    else if (key == "name") reader >> name;
    else if (key == "perk") reader >> perk;
    else return false;
    return true;
}

bool DescribePricedPerkItem(const InventoryItem& item, InventoryItemEntry& entry, const eTag& name, int second) {
    // Built first because the icon and the text derive from it: the name "ring" gives "sell_ring".
    entry.key = "sell_" + name.str();
    entry.first = 0;
    entry.second = second;
    entry.icon = Ui::MakeIconName(entry.key);
    entry.description.clear();
    Localization::MakeNameAboutProperty(entry.key, entry.description);
    return item.InventoryItem::Describe(entry);
}

}  // namespace Game
