#pragma once
// The commodity kind of a weapon a hero buys. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityWeapon : public Commodity {
public:
    static constexpr int KIND = CT_WEAPON;
    string DDA_Name() const override { return "commodity_weapon"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityWeapon* Cast(Commodity* commodity) { return CommodityCast<CommodityWeapon>(commodity); }
    static const CommodityWeapon* Cast(const Commodity* commodity) { return CommodityCast<CommodityWeapon>(commodity); }
};

}  // namespace Game::Trading
