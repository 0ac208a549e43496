#pragma once
// The commodity kind of a stay to rest. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityRest : public Commodity {
public:
    static constexpr int KIND = CT_REST;
    string DDA_Name() const override { return "commodity_rest"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityRest* Cast(Commodity* commodity) { return CommodityCast<CommodityRest>(commodity); }
    static const CommodityRest* Cast(const Commodity* commodity) { return CommodityCast<CommodityRest>(commodity); }
};

}  // namespace Game::Trading
