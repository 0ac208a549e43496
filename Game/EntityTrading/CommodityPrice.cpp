/*
 * Finds what recruiting a unit type costs by walking the shops' unit lists and stopping at the
 * first match, so a cheaper offer further on has no effect.
 */
#include "Game/EntityTrading/CommodityPrice.h"

#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Kingdoms/TreasureKeeper.h"

namespace Game::Trading {

void GetCommodityPrice(TreasureKeeper& price, std::string_view unitType, const KingdomDescriptor& kingdom) {
    const xEntity::xRaw::eId type(unitType);
    if (const Shops* shops = Shops::Get()) {
        for (int s = 0; s < shops->Count(); ++s) {
            const PriceListBase* units = shops->Item(s)->GetPriceList(CT_UNIT);
            // The null test comes first, so a shop without a unit list is passed over before Count
            // is called.
            for (int i = 0; units && i < units->Count(); ++i) {
                const CommodityUnit* unit = CommodityUnit::Cast(units->At(i));
                if (!unit || unit->GetEntityType() != type) continue;
                unit->GetPrice(price, kingdom, nullptr);
                return;
            }
        }
    }
    price = TreasureKeeper::Zero();
}

}  // namespace Game::Trading
