#pragma once
// The potion and elixir prototypes that designers edit in the game, each in a bottle wrap, read
// from "/set/inventory/bottles.set":
//
//     {bottle_wrap {bottle_type "HealthPotion"} {concrete_bottle {bottle_base {...}} {effect 25.0}}}
//     {bottle_wrap ...}
//
// The collection owns its wraps. Its names are the concrete bottles' editor names; renaming one
// announces event 7000425 with the old and the new name (BottleRenamedEventData.h). Saving writes
// the file to the editor data root in the profile ("editor/set/inventory/bottles.set"), never
// over the shipped data.
#include "Game/InventoryItems/Collections/InventoryItemsCollection.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}

namespace Game {

class Bottle;
class BottleWrap;

class BottlesCollection : public InventoryItemsCollection {
public:
    static constexpr const char* NAME = "bottles_collection";
    static constexpr const char* FILE_NAME = "/set/inventory/bottles.set";

    BottlesCollection() : InventoryItemsCollection(FILE_NAME) {}

    static BottlesCollection* Get();

    string GetItemEditorName(const InventoryItem& item) const override;
    bool Item_Name(InventoryItem& item, const string& name) override;
    // The concrete bottle of the wrap of that name, or null.
    InventoryItem* FindItem(const string& name) const override;

    // A missing resource leaves the collection empty with a warning.
    void Reload() override;
    void Save() override;
    void Rebuild() override {}

    // The wraps from a reader / to a writer (the file's content).
    void LoadFrom(xIo::xSdl::eReader& reader);
    void StoreTo(xIo::xSdl::eWriter& writer) const;

    // A new wrap of a bottle type, named "<type>_<count before>"; null for a type the bottle
    // factory lacks.
    BottleWrap* NewItem(const string& type);
    // The bottle types a new item can have.
    static std::vector<string> Item_GetList();

    const eIR_Info& E_StaticInfo() const override;
};

void ItemNameListBottles(std::vector<string>& names);

}  // namespace Game
