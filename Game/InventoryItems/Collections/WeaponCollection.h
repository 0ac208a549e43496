#pragma once
// The weapon prototypes of the unit decoration tables, named "<group>/<model>" ("axes/axe1"), in
// the order of the groups' names and, inside a group, of the table.
#include "Game/InventoryItems/Collections/InventoryItemsCollection.h"
#include "Game/Kingdoms/TreasureKeeper.h"

namespace Game {

class WeaponCollection : public InventoryItemsCollection {
public:
    static constexpr const char* NAME = "weapon_collection";

    // The current scene's collection, or null.
    static WeaponCollection* Get();

    // Loads the tables when they are not loaded yet. A group entry without prototype writes
    // "Error in unit_decour. Empty weapon etalon in <group> weapon group" and is left out.
    void Rebuild() override;

    // The part after the first "/" (the whole name without one).
    static string NameAfterSlash(const string& name);
    // The price of the weapon a collection name stands for, or null.
    static const Cost* GetPrice(const string& name);

    const eIR_Info& E_StaticInfo() const override;
};

// The editor names of the scene's weapon collection, in order (none without a scene).
void ItemNameListWeapons(std::vector<string>& names);

}  // namespace Game
