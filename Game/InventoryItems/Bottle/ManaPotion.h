#pragma once
// A mana potion: drunk when activated (with the bottles' data); so far its answers.
#include "Game/InventoryItems/Bottle/Bottle.h"

namespace Game {

class ManaPotion : public Bottle {
public:
    static constexpr const char* CLASS_NAME = "ManaPotion";
    string GetItemName() const override { return CLASS_NAME; }
    string GetClassName() const override { return CLASS_NAME; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<ManaPotion>(*this); }
};

}  // namespace Game
