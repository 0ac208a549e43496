#pragma once
// The commodity kind of experience a hero buys: a service with nothing of its own beyond the base
// commodity (its page is the base's).
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "Game/EntityTrading/Commodities/CommodityService.h"

namespace Game::Trading {

class CommodityExperience : public CommodityService, public PooledCommodity<CommodityExperience, 24> {
public:
    static constexpr int KIND = CT_EXPERIENCE;
    string DDA_Name() const override { return "commodity_experience"; }
    int GetKind() const override { return KIND; }
    static CommodityExperience* Cast(Commodity* commodity) { return CommodityCast<CommodityExperience>(commodity); }
    static const CommodityExperience* Cast(const Commodity* commodity) { return CommodityCast<CommodityExperience>(commodity); }
};

}  // namespace Game::Trading
