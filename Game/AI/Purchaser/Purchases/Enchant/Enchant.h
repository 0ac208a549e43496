#pragma once
// An enchantment a hero buys, carried among its equipment and named by what it enchants. So far
// the class's answers; its data, its activation and its purchase come with the heroes' purchases,
// and until then it has no name and activation does nothing.
#include "Game/RPG/InventoryItem.h"

namespace Game {

class Enchant : public InventoryItem {
public:
    static constexpr const char* CLASS_NAME = "Enchant";

    void Activate() override {}
    void Deactivate() override {}
    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return {}; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 4; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Enchant>(*this); }
};

}  // namespace Game
