#pragma once
// The base of a unit's abilities, carried in the consumables list and never listed in the
// interface (category 5). So far the base's answers; each ability class gives the rest.
#include "Game/RPG/InventoryItem.h"

namespace Game {

class Ability : public InventoryItem {
public:
    int GetInventoryType() const override { return CONSUMABLES; }
    int GetCategory() const override { return 5; }
};

}  // namespace Game
