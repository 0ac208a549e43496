/*
 * Compares a kingdom's building count with a limit.
 */
#include "Game/EntityTrading/Prerequisites/CommodityBuildingCountHelper.h"

#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityTrading/Prerequisites/HelperKingdom.h"

namespace Game::Trading {

bool CommodityBuildingCountHelper::IsAllowed(bool, const xEntity::eEntity* entity) const {
    KingdomDescriptor kingdom;
    if (!entity || !EntityKingdom(entity, kingdom)) return false;
    const BuildingObserver* observer = BuildingObserver::Get();
    // With no observer the count is 0, so only limit 0 blocks.
    const int count = observer ? observer->CountBuildings(type, kingdom, false) : 0;
    // Limit 2 passes counts 0 and 1; -1 becomes the largest unsigned value.
    return static_cast<unsigned>(count) < static_cast<unsigned>(limit);
}

}  // namespace Game::Trading
