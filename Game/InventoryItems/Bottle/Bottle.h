#pragma once
// The base of the bottles a unit carries among its consumables: potions, elixirs and the editor's
// bottle wraps. So far the classes' answers; drinking (a potion's or an elixir's Activate) comes
// with the bottles' own data.
#include "Game/RPG/InventoryItem.h"

namespace Game {

class Bottle : public InventoryItem {
public:
    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return CONSUMABLES; }
    int GetCategory() const override { return 1; }
};

}  // namespace Game
