/*
 * Answers yes-or-no questions about one unit type at one building by walking unit commodities and
 * comparing raw type ids. The two listing questions go through StandingSeller and differ in the
 * list they read: the seller's own current one, or that of its shop. The recruiting question takes
 * the seller directly, because it must also weigh availability and treats an upgrade as a refusal.
 */
#include "Game/EntityTrading/UnitShopQueries.h"

#include "Game/Buildings/Building.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Shop.h"

namespace Game::Trading {

namespace {

// The seller of a building that stands (built or being upgraded), or null.
EntitySeller* StandingSeller(const xEntity::eEntity* building) {
    const Building* extender = Building::FromEntity(building);
    if (!extender || extender->IsBuilding()) return nullptr;
    return GetEntitySeller(building);
}

// A commodity of another class fails the cast and counts as no match.
bool NamesType(const Commodity* commodity, std::string_view unitType) {
    const CommodityUnit* unit = CommodityUnit::Cast(commodity);
    return unit && unit->GetEntityType() == xEntity::xRaw::eId(unitType);
}

}  // namespace

bool IsUnitTypeOffered(const xEntity::eEntity* building, std::string_view unitType) {
    EntitySeller* seller = StandingSeller(building);
    if (!seller) return false;
    for (const Commodity* commodity : seller->GetPriceList(CT_UNIT))
        if (NamesType(commodity, unitType)) return true;
    return false;
}

bool IsUnitTypeInShop(const xEntity::eEntity* building, std::string_view unitType) {
    const EntitySeller* seller = StandingSeller(building);
    const Shop* shop = seller ? seller->GetShop() : nullptr;
    const PriceListBase* units = shop ? shop->GetPriceList(CT_UNIT) : nullptr;
    if (!units) return false;
    for (int i = 0; i < units->Count(); ++i)
        if (NamesType(units->At(i), unitType)) return true;
    return false;
}

bool CanRecruitUnitType(bool forCurrentPlayer, const xEntity::eEntity* building, std::string_view unitType) {
    EntitySeller* seller = GetEntitySeller(building);
    if (!seller) return false;
    const xEntity::xRaw::eId type(unitType);
    for (const Commodity* commodity : seller->GetPriceList(CT_UNIT)) {
        const CommodityUnit* unit = CommodityUnit::Cast(commodity);
        // An unavailable entry is skipped, not final: a later entry of the same type may still be
        // available.
        if (!unit || unit->GetEntityType() != type || !unit->IsAvailable(forCurrentPlayer, building)) continue;
        // A guild being built or upgraded recruits nobody.
        const Building* extender = Building::FromEntity(building);
        // A seller without a building extender has no construction state and so may recruit.
        return !(extender && extender->InBuild());
    }
    return false;
}

bool CanBuildingRecruitUnitType(const xEntity::eEntity*, const xEntity::eEntity* building, std::string_view unitType) {
    return CanRecruitUnitType(false, building, unitType);
}

}  // namespace Game::Trading
