/*
 * Walks the observed buildings of the unit's kingdom and collects pairs of building and unit
 * upgrade whose base type is the unit's own. CanBeUpgraded is asked once before the walk, so a
 * unit that can't be taken to a guild links no upgrade at all.
 */
#include "Game/EntityTrading/UnitUpgradeOffers.h"

#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/MemberDeathQueries.h"
#include "Game/Fighting/Knockback.h"
#include "Game/Units/Unit.h"
#include "engine/entity/Entity.h"

namespace Game::Trading {

namespace {

// A unit in the air, dead or sheltered can't be taken to a guild.
bool CanBeUpgraded(const xEntity::eEntity* unit) {
    if (!unit) return false;
    if (const Knockback* knockback = Knockback::FromEntity(unit); knockback && knockback->IsActive()) return false;
    if (IsMemberDead(unit)) return false;
    const Unit* extender = Unit::FromEntity(unit);
    return !(extender && extender->IsInBuilding());
}

}  // namespace

void GetUnitUpgradeOffers(bool forCurrentPlayer, xEntity::eEntity* unit, UnitUpgradeOffers& offers) {
    // Cleared before the early return, so a refused unit leaves an empty list and not an earlier
    // search's pairs.
    offers.Clear();
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer || !CanBeUpgraded(unit)) return;
    const xEntity::xRaw::eId type = unit->RawId();
    const eTag kingdom = KingdomTagOf(unit);
    for (xEntity::eEntity* building : observer->GetBuildings()) {
        if (!building || KingdomTagOf(building) != kingdom) continue;
        EntitySeller* seller = GetEntitySeller(building);
        if (!seller) continue;
        for (Commodity* commodity : seller->GetPriceList(CT_UNIT_UPGRADE)) {
            CommodityUnitUpgrade* upgrade = CommodityUnitUpgrade::Cast(commodity);
            if (!upgrade) continue;
            upgrade->SetUpgradingUnit(unit);
            if (xEntity::xRaw::eId(upgrade->GetBaseEntity()) != type || !upgrade->IsAvailable(forCurrentPlayer, building)) continue;
            // A full list doesn't end the loops, since the upgrades still to come must be linked
            // to the unit as well.
            if (!offers.Full()) offers.Add({building, upgrade});
        }
    }
}

}  // namespace Game::Trading
