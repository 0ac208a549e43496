#pragma once
// A health potion: drinking it (activating it) restores its percentage of the owner's maximum
// health, shows "use_health_potion" at the owner's head and consumes it.
#include "Game/InventoryItems/Bottle/Potion.h"

namespace Game {

class HealthPotion : public Potion {
public:
    static constexpr const char* CLASS_NAME = "HealthPotion";
    string GetItemName() const override { return CLASS_NAME; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetPurchaseKind() const override { return 10; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<HealthPotion>(*this); }
    bool Describe(InventoryItemEntry& entry) const override;
    // Drinks the potion; the potion is destroyed when it was drunk.
    void Activate() override { Drink(); }
    void Deactivate() override {}
    void Drink();
};

}  // namespace Game
