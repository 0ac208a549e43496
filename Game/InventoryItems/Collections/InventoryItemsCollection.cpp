/*
 * Holds shared item prototypes and finds them by editor name. FindItem and ListNames both read
 * names through the virtual GetItemEditorName, so overriding that changes both.
 */
#include "Game/InventoryItems/Collections/InventoryItemsCollection.h"

#include "Game/RPG/InventoryItem.h"

namespace Game {

string InventoryItemsCollection::GetItemEditorName(const InventoryItem& item) const { return item.GetEditorName().str(); }

bool InventoryItemsCollection::Item_Name(InventoryItem& item, const string& name) {
    item.SetEditorName(eTag(name));
    return true;
}

// Duplicate names yield the first match. The pointer is borrowed, so Clear can end its life.
InventoryItem* InventoryItemsCollection::FindItem(const string& name) const {
    for (const auto& item : m_items)
        if (GetItemEditorName(*item) == name) return item.get();
    return nullptr;
}

void InventoryItemsCollection::ListNames(std::vector<string>& names) const {
    for (const auto& item : m_items) names.push_back(GetItemEditorName(*item));
}

void InventoryItemsCollection::Reload() {
    if (m_path.empty()) Rebuild();
}

}  // namespace Game
