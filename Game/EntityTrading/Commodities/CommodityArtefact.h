#pragma once
// The commodity kind of an artefact a hero buys. So far its kind, its name and the shared parameters on its page
// (cost and production time, then the base's).
#include "Game/EntityTrading/Commodities/Commodity.h"

namespace Game::Trading {

class CommodityArtefact : public Commodity {
public:
    static constexpr int KIND = CT_ARTEFACT;
    string DDA_Name() const override { return "commodity_artefact"; }
    int GetKind() const override { return KIND; }
    void DDA_Handle() override {
        CostPage();
        ProductionTimePage();
        Commodity::DDA_Handle();
    }
    static CommodityArtefact* Cast(Commodity* commodity) { return CommodityCast<CommodityArtefact>(commodity); }
    static const CommodityArtefact* Cast(const Commodity* commodity) { return CommodityCast<CommodityArtefact>(commodity); }
};

}  // namespace Game::Trading
