#pragma once
// A health potion: drunk when activated (with the bottles' data); so far its answers.
#include "Game/InventoryItems/Bottle/Bottle.h"

namespace Game {

class HealthPotion : public Bottle {
public:
    static constexpr const char* CLASS_NAME = "HealthPotion";
    string GetItemName() const override { return CLASS_NAME; }
    string GetClassName() const override { return CLASS_NAME; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<HealthPotion>(*this); }
};

}  // namespace Game
