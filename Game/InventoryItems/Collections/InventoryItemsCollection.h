#pragma once
// A named list of item prototypes that shops, hero purchases and the editors find by name: a
// buyer clones what FindItem answers. Collections over the unit decoration tables (weapons,
// armour) are rebuilt from them and share their prototypes; the bottles collection reads its own
// resource and owns its wraps. A collection is a scene extender, rebuilt or reloaded when the
// scene initialises it.
#include <memory>
#include <vector>

#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/scene/Extender.h"

namespace Game {

class InventoryItem;

class InventoryItemsCollection : public xScene::eExtender {
public:
    explicit InventoryItemsCollection(string path = {}) : m_path(std::move(path)) {}

    int Count() const { return static_cast<int>(m_items.size()); }
    InventoryItem* Item(int index) const { return m_items.at(static_cast<std::size_t>(index)).get(); }
    const string& GetPath() const { return m_path; }

    // The item's editor name as text.
    virtual string GetItemEditorName(const InventoryItem& item) const;
    // Sets the item's editor name.
    virtual bool Item_Name(InventoryItem& item, const string& name);
    // The item of that editor name, or null.
    virtual InventoryItem* FindItem(const string& name) const;
    // Every item's editor name, in order.
    void ListNames(std::vector<string>& names) const;

    // Without a path: Rebuild. Otherwise the items are read again from the resource.
    virtual void Reload();
    // Writes the items to the resource (nothing without a path).
    virtual void Save() {}
    virtual void Rebuild() = 0;

    void Init() override { Reload(); }
    void Destroy() override { Clear(); }
    std::pair<int, int> QuantInfo() const override { return {1, -1}; }

    void Clear() { m_items.clear(); }

protected:
    void Append(std::shared_ptr<InventoryItem> item) { m_items.push_back(std::move(item)); }

private:
    string m_path;
    std::vector<std::shared_ptr<InventoryItem>> m_items;
};

}  // namespace Game
