#pragma once
// The armour a unit wears: an item of the equipment list. So far the class's answers; dressing
// the unit when it is activated comes with the armour's own data.
#include "Game/RPG/InventoryItem.h"

namespace Game {

class Armour : public InventoryItem {
public:
    static constexpr const char* CLASS_NAME = "Armour";

    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return CLASS_NAME; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 0; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Armour>(*this); }
};

}  // namespace Game
