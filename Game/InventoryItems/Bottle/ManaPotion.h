#pragma once
// A mana potion: drinking it (activating it) restores its percentage of the owner's maximum mana,
// shows "use_mana_potion" at the owner's head and consumes it.
#include "Game/InventoryItems/Bottle/Potion.h"

namespace Game {

class ManaPotion : public Potion {
public:
    static constexpr const char* CLASS_NAME = "ManaPotion";
    string GetItemName() const override { return CLASS_NAME; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetPurchaseKind() const override { return 9; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<ManaPotion>(*this); }
    bool Describe(InventoryItemEntry& entry) const override;
    // Drinks the potion; the potion is destroyed when it was drunk.
    void Activate() override { Drink(); }
    void Deactivate() override {}
    void Drink();
};

}  // namespace Game
