#pragma once
// The commodity kind of experience a hero buys. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityExperience : public Commodity {
public:
    static constexpr int KIND = CT_EXPERIENCE;
    string DDA_Name() const override { return "commodity_experience"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityExperience* Cast(Commodity* commodity) { return CommodityCast<CommodityExperience>(commodity); }
    static const CommodityExperience* Cast(const Commodity* commodity) { return CommodityCast<CommodityExperience>(commodity); }
};

}  // namespace Game::Trading
