#pragma once
// Where a unit may be upgraded: the guilds of its kingdom (in the building observer's order) whose
// sellers offer a unit upgrade from the unit's type that is available there, at most four pairs of
// guild and upgrade. A unit being knocked back, dead or inside a building gets none. The search
// links every unit upgrade of those guilds it looks at to the unit, offered or not, so their
// prices follow its level; every peer searches again before paying.
#include "StdLibrary/Std/StackArray.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class CommodityUnitUpgrade;

struct UnitUpgradeOffer {
    xEntity::eEntity* building = nullptr;
    CommodityUnitUpgrade* commodity = nullptr;
};
using UnitUpgradeOffers = StackArray<UnitUpgradeOffer, 4>;

// Fills the list (emptied first).
void GetUnitUpgradeOffers(bool forCurrentPlayer, xEntity::eEntity* unit, UnitUpgradeOffers& offers);

}  // namespace Game::Trading
