#pragma once
// The commodity kind of an elixir a hero buys: it names an elixir of the elixir table and costs
// its cost parameter, which the delivered elixir keeps as its price (BuyElixirOrderCallback).
// Saved under "commodity_elixir_base" and "elixir_name".
#include "Game/EntityTrading/Commodities/CommodityItem.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "engine/core/Eventable.h"

namespace Game::Trading {

class CommodityElixir : public CommodityItem, public eEventable, public PooledCommodity<CommodityElixir, 24> {
public:
    static constexpr int KIND = CT_ELIXIR;
    CommodityElixir();
    string DDA_Name() const override { return "commodity_elixir"; }
    int GetKind() const override { return KIND; }
    static CommodityElixir* Cast(Commodity* commodity) { return CommodityCast<CommodityElixir>(commodity); }
    static const CommodityElixir* Cast(const Commodity* commodity) { return CommodityCast<CommodityElixir>(commodity); }
};

}  // namespace Game::Trading
