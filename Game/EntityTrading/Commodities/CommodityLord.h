#pragma once
// The commodity kind of a lord for the kingdom's lords' hall. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityLord : public Commodity {
public:
    static constexpr int KIND = CT_LORD;
    string DDA_Name() const override { return "commodity_lord"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityLord* Cast(Commodity* commodity) { return CommodityCast<CommodityLord>(commodity); }
    static const CommodityLord* Cast(const Commodity* commodity) { return CommodityCast<CommodityLord>(commodity); }
};

}  // namespace Game::Trading
