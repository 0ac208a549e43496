#pragma once
// The commodity kind of a potion a hero buys. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityPotion : public Commodity {
public:
    static constexpr int KIND = CT_POTION;
    string DDA_Name() const override { return "commodity_potion"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityPotion* Cast(Commodity* commodity) { return CommodityCast<CommodityPotion>(commodity); }
    static const CommodityPotion* Cast(const Commodity* commodity) { return CommodityCast<CommodityPotion>(commodity); }
};

}  // namespace Game::Trading
