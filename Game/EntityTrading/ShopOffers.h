#pragma once
// The offers of one thing across the mission's shops: the commodities of one kind that match, in
// the price list of that kind of every shop, shops in order and each list in order, at most as
// many as the list holds (four where the lookups use it); further matches are dropped.
//
//     BuildingCommodityList found;
//     CollectShopOffers<CommodityBuilding>(found, [&](const CommodityBuilding& c) { return c.GetEntityType() == type; });
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/Shops.h"
#include "StdLibrary/Std/StackArray.h"

namespace Game::Trading {

// Empties the list first; true when it holds a match.
template <class Kind, int Capacity, class Match>
bool CollectShopOffers(StackArray<Kind*, Capacity>& found, Match match) {
    found.Clear();
    const Shops* shops = Shops::Get();
    if (!shops) return false;
    for (int i = 0; i < shops->Count() && !found.Full(); ++i) {
        const PriceListBase* list = shops->Item(i)->GetPriceList(Kind::KIND);
        for (int j = 0; list && j < list->Count() && !found.Full(); ++j) {
            Kind* offer = Kind::Cast(list->At(j));
            if (offer && match(*offer)) found.Add(offer);
        }
    }
    return !found.Empty();
}

}  // namespace Game::Trading
