#pragma once
// The commodity kind of an enchantment a hero buys. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityEnchant : public Commodity {
public:
    static constexpr int KIND = CT_ENCHANT;
    string DDA_Name() const override { return "commodity_enchant"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityEnchant* Cast(Commodity* commodity) { return CommodityCast<CommodityEnchant>(commodity); }
    static const CommodityEnchant* Cast(const Commodity* commodity) { return CommodityCast<CommodityEnchant>(commodity); }
};

}  // namespace Game::Trading
