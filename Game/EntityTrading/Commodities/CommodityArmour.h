#pragma once
// The commodity kind of armour a hero buys. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityArmour : public Commodity {
public:
    static constexpr int KIND = CT_ARMOUR;
    string DDA_Name() const override { return "commodity_armour"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityArmour* Cast(Commodity* commodity) { return CommodityCast<CommodityArmour>(commodity); }
    static const CommodityArmour* Cast(const Commodity* commodity) { return CommodityCast<CommodityArmour>(commodity); }
};

}  // namespace Game::Trading
