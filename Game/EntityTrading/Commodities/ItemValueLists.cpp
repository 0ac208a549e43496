/*
 * Fills the editor's pick lists for items. Six entry points share one signature, and each passes a
 * listing function to one of two helpers, chosen by whether that function yields strings or tags.
 * The context and reason arguments go unused.
 */
#include "Game/EntityTrading/Commodities/ItemValueLists.h"

#include <vector>

#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/Collections/ArmourCollection.h"
#include "Game/InventoryItems/Collections/BottlesCollection.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/InventoryItems/EnchantsDB.h"

namespace Game::Trading {

namespace {

void ItemNamesOf(xDda::eBrowseItems& items, void (*list)(std::vector<string>&)) {
    items.clear();
    list(items);
}

// The listing function fills a vector of tags, which can't be the list of strings itself, so the
// tags are gathered apart and converted in the order received.
void ItemTagsOf(xDda::eBrowseItems& items, void (*list)(std::vector<eTag>&)) {
    items.clear();
    std::vector<eTag> names;
    list(names);
    for (const eTag& name : names) items.push_back(name.str());
}

// Wraps the table's member function in the plain function that ItemTagsOf expects; without a table
// the list stays empty.
void ListEnchantTableNames(std::vector<eTag>& names) {
    if (const EnchantsDB* table = EnchantsDB::Instance()) table->ListNames(names);
}

}  // namespace

void GetArmourNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) { ItemNamesOf(items, &ItemNameListArmour); }
void GetWeaponNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) { ItemNamesOf(items, &ItemNameListWeapons); }
void GetBottleNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) { ItemNamesOf(items, &ItemNameListBottles); }
void GetArtefactNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) { ItemTagsOf(items, &ItemNameListArtefacts); }
void GetElixirNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) { ItemTagsOf(items, &ItemNameListElixirs); }
void GetEnchantNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) { ItemTagsOf(items, &ListEnchantTableNames); }

}  // namespace Game::Trading
