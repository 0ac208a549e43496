#pragma once
// The commodity kind of an enchant a hero buys: it names an enchant of the enchant table and
// costs its cost parameter, which the delivered enchant keeps as its price
// (BuyEnchantOrderCallback). Saved under "commodity_enchant_name" and "enchant_name".
#include "Game/EntityTrading/Commodities/CommodityItem.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "engine/core/Eventable.h"

namespace Game::Trading {

class CommodityEnchant : public CommodityItem, public eEventable, public PooledCommodity<CommodityEnchant, 24> {
public:
    static constexpr int KIND = CT_ENCHANT;
    CommodityEnchant();
    string DDA_Name() const override { return "commodity_enchant"; }
    int GetKind() const override { return KIND; }
    static CommodityEnchant* Cast(Commodity* commodity) { return CommodityCast<CommodityEnchant>(commodity); }
    static const CommodityEnchant* Cast(const Commodity* commodity) { return CommodityCast<CommodityEnchant>(commodity); }
};

}  // namespace Game::Trading
