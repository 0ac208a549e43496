/*
 * Decides whether a kingdom's guilds house enough heroes by picking the kingdom, then adding up
 * heroes over the observer's buildings until the wanted count is reached.
 */
#include "Game/EntityTrading/Prerequisites/CommodityHeroesHelper.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityTrading/Prerequisites/HelperKingdom.h"
#include "Game/PlayerManagement/PlayerSelection.h"

namespace Game::Trading {

bool CommodityHeroesHelper::IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const {
    KingdomDescriptor kingdom;
    // An entity without a kingdom is refused at once; it does not fall back to the current player.
    if (entity) {
        if (!EntityKingdom(entity, kingdom)) return false;
    } else {
        if (!forCurrentPlayer) return false;
        kingdom = GetCurrentPlayerKingdom();
    }
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return false;
    int heroes = 0;
    for (const xEntity::eEntity* candidate : observer->GetBuildings()) {
        const Building* building = Building::FromEntity(candidate);
        if (!building || KingdomTagOf(candidate) != kingdom.GetName()) continue;
        heroes += building->CountGuildHeroes();
        // Stops at the first building that reaches the count: for 3 wanted and guilds of 2, 0 and
        // 2 heroes, the sums are 2, 2 and 4, so the third returns true.
        if (heroes >= Param().Get()) return true;
    }
    return false;
}

void CommodityHeroesHelper::GetPrerequsityData(bool forCurrentPlayer, const xEntity::eEntity* entity, PrerequsityData& data) const {
    data.type = PT_HEROES;
    data.value = static_cast<float>(Param().Get());
    data.satisfied = IsAllowed(forCurrentPlayer, entity);
}

}  // namespace Game::Trading
