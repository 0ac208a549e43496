#pragma once
// The commodity kind of a timed action the selling building performs. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityTemporaryAction : public Commodity {
public:
    static constexpr int KIND = CT_TEMPORARY_ACTION;
    string DDA_Name() const override { return "commodity_temporary_action"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityTemporaryAction* Cast(Commodity* commodity) { return CommodityCast<CommodityTemporaryAction>(commodity); }
    static const CommodityTemporaryAction* Cast(const Commodity* commodity) { return CommodityCast<CommodityTemporaryAction>(commodity); }
};

}  // namespace Game::Trading
