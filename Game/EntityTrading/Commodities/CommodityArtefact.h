#pragma once
// The commodity kind of an artefact a hero buys: it names an artefact of the artefact table and
// costs its cost parameter, which the delivered artefact keeps as its price
// (BuyArtefactOrderCallback). Saved under "commodity_artefact_name" and "artefact_name".
#include "Game/EntityTrading/Commodities/CommodityItem.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "engine/core/Eventable.h"

namespace Game::Trading {

class CommodityArtefact : public CommodityItem, public eEventable, public PooledCommodity<CommodityArtefact, 24> {
public:
    static constexpr int KIND = CT_ARTEFACT;
    CommodityArtefact();
    string DDA_Name() const override { return "commodity_artefact"; }
    int GetKind() const override { return KIND; }
    static CommodityArtefact* Cast(Commodity* commodity) { return CommodityCast<CommodityArtefact>(commodity); }
    static const CommodityArtefact* Cast(const Commodity* commodity) { return CommodityCast<CommodityArtefact>(commodity); }
};

}  // namespace Game::Trading
