/*
 * Fills the lines shown for a recruit; the clear drops whatever the caller had gathered, where the
 * temporary action's version only appends.
 */
#include "Game/EntityTrading/Commodities/CommodityUnit.h"

namespace Game::Trading {

void CommodityUnit::GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* seller) const {
    list.Clear();
    PrerequsityData price;
    AddPriceEntry(forCurrentPlayer, price, nullptr);
    list.Append(price);
    PrerequsityData limit;
    GetMaxCountData(forCurrentPlayer, seller, limit);
    list.Append(limit);
}

}  // namespace Game::Trading
