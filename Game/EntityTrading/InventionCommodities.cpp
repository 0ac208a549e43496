/*
 * Gathers offers by handing CollectShopOffers a test that keeps the invention commodities whose
 * tag equals the one asked for.
 */
#include "Game/EntityTrading/InventionCommodities.h"

#include "Game/EntityTrading/Commodities/CommodityInvention.h"
#include "Game/EntityTrading/ShopOffers.h"

namespace Game::Trading {

bool FindInventionCommodities(const eTag& invention, InventionCommodityList& found) {
    return CollectShopOffers(found, [&](const CommodityInvention& offer) { return offer.GetInvention() == invention; });
}

}  // namespace Game::Trading
