/*
 * Finds the shop offers for a building type and passes them to the building prerequisites through
 * a registered function. The prerequisites receive just an enabled flag and an upgrade limit per
 * offer, not the commodities themselves.
 */
#include "Game/EntityTrading/BuildingCommodities.h"

#include "Game/Buildings/BuildingPrerequsity.h"
#include "Game/EntityTrading/Commodities/CommodityBuilding.h"
#include "Game/EntityTrading/ShopOffers.h"

namespace Game::Trading {

bool FindBuildingCommodities(const xEntity::xRaw::eId& type, BuildingCommodityList& found) {
    return CollectShopOffers(found, [&](const CommodityBuilding& offer) { return offer.GetEntityType() == type; });
}

namespace {

// The lookup's result can be ignored, because no offer simply gives an empty vector.
std::vector<BuildingPrerequsity::Offer> OffersOf(const xEntity::xRaw::eId& type) {
    BuildingCommodityList found;
    FindBuildingCommodities(type, found);
    std::vector<BuildingPrerequsity::Offer> offers;
    for (const CommodityBuilding* commodity : found) offers.push_back({commodity->IsEnabled(), commodity->GetMaxUpgrade()});
    return offers;
}

}  // namespace

void InstallBuildingOfferFinder() { BuildingPrerequsity::SetOfferFinder(&OffersOf); }

}  // namespace Game::Trading
