#pragma once
// The commodity kind of an invention a building researches. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityInvention : public Commodity {
public:
    static constexpr int KIND = CT_INVENTION;
    string DDA_Name() const override { return "commodity_invention"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityInvention* Cast(Commodity* commodity) { return CommodityCast<CommodityInvention>(commodity); }
    static const CommodityInvention* Cast(const Commodity* commodity) { return CommodityCast<CommodityInvention>(commodity); }
};

}  // namespace Game::Trading
