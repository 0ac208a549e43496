#pragma once
// The commodity kind of an action a hero learns. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityAction : public Commodity {
public:
    static constexpr int KIND = CT_ACTION;
    string DDA_Name() const override { return "commodity_action"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityAction* Cast(Commodity* commodity) { return CommodityCast<CommodityAction>(commodity); }
    static const CommodityAction* Cast(const Commodity* commodity) { return CommodityCast<CommodityAction>(commodity); }
};

}  // namespace Game::Trading
