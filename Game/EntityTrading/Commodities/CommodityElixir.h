#pragma once
// The commodity kind of an elixir a hero buys. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityElixir : public Commodity {
public:
    static constexpr int KIND = CT_ELIXIR;
    string DDA_Name() const override { return "commodity_elixir"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityElixir* Cast(Commodity* commodity) { return CommodityCast<CommodityElixir>(commodity); }
    static const CommodityElixir* Cast(const Commodity* commodity) { return CommodityCast<CommodityElixir>(commodity); }
};

}  // namespace Game::Trading
