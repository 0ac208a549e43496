#pragma once
// The editor's wrap of a bottle: not listed in the interface, not made by name.
#include "Game/InventoryItems/Bottle/Bottle.h"

namespace Game {

class BottleWrap : public Bottle {
public:
    static constexpr const char* CLASS_NAME = "bottle_wrap";
    string GetItemName() const override { return "BottleWrap"; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 5; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<BottleWrap>(*this); }
};

}  // namespace Game
