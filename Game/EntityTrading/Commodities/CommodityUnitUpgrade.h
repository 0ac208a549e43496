#pragma once
// The commodity kind of the upgrade of a unit into a stronger type. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityUnitUpgrade : public Commodity {
public:
    static constexpr int KIND = CT_UNIT_UPGRADE;
    string DDA_Name() const override { return "commodity_unit_upgrade"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityUnitUpgrade* Cast(Commodity* commodity) { return CommodityCast<CommodityUnitUpgrade>(commodity); }
    static const CommodityUnitUpgrade* Cast(const Commodity* commodity) { return CommodityCast<CommodityUnitUpgrade>(commodity); }
};

}  // namespace Game::Trading
