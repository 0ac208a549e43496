#include "Game/EntityTrading/BuildingCommodities.h"

#include "Game/Buildings/BuildingPrerequsity.h"
#include "Game/EntityTrading/Commodities/CommodityBuilding.h"
#include "Game/EntityTrading/Shops.h"

namespace Game::Trading {

bool FindBuildingCommodities(const xEntity::xRaw::eId& type, BuildingCommodityList& found) {
    found.Clear();
    const Shops* shops = Shops::Get();
    if (!shops) return false;
    for (int i = 0; i < shops->Count(); ++i) {
        const PriceListBase* list = shops->Item(i)->GetPriceList(CT_BUILDING);
        if (!list) continue;
        for (int j = 0; j < list->Count(); ++j) {
            CommodityBuilding* commodity = CommodityBuilding::Cast(list->At(j));
            if (!commodity || commodity->GetEntityType() != type) continue;
            if (found.Full()) return true;
            found.Add(commodity);
        }
    }
    return !found.Empty();
}

namespace {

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
