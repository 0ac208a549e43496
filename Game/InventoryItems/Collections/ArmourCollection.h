#pragma once
// The armour prototypes of the unit decoration tables, named "<unit type>/<grade>"
// ("hero_warrior/1"), in the order of the unit types' names and of the grades.
#include "Game/InventoryItems/Collections/InventoryItemsCollection.h"
#include "Game/Kingdoms/TreasureKeeper.h"

namespace Game {

class ArmourCollection : public InventoryItemsCollection {
public:
    static constexpr const char* NAME = "armour_collection";

    static ArmourCollection* Get();

    void Rebuild() override;

    // The unit type: the part before the first "/".
    static string NameBeforeSlash(const string& name);
    // The grade: the number after the first "/" (0 when there is none).
    static int LevelAfterSlash(const string& name);
    // The price of the armour a collection name stands for, or null.
    static const Cost* GetPrice(const string& name);

    const eIR_Info& E_StaticInfo() const override;
};

void ItemNameListArmour(std::vector<string>& names);

}  // namespace Game
