#pragma once
// An elixir: drunk when activated and named by its elixir type, both with the elixir table; so
// far its answers, and without a type it has no name.
#include "Game/InventoryItems/Bottle/Bottle.h"

namespace Game {

class Elixir : public Bottle {
public:
    static constexpr const char* CLASS_NAME = "Elixir";
    string GetItemName() const override { return {}; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 3; }
    std::unique_ptr<InventoryItem> Clone() const override { return CloneAs<Elixir>(*this); }
};

}  // namespace Game
