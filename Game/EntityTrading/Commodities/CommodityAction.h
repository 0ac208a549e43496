#pragma once
// The commodity kind of a unit action (an ability) a hero learns: it names an action of the unit
// actions' data base and costs its cost parameter. Its callback adds the action to the buyer's
// action manager (BuyActionOrderCallback). Saved under "commodity_action_base" and "action_name".
#include "Game/EntityTrading/Commodities/CommodityItem.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "engine/core/Eventable.h"

namespace Game::Trading {

class CommodityAction : public CommodityItem, public eEventable, public PooledCommodity<CommodityAction, 24> {
public:
    static constexpr int KIND = CT_ACTION;
    CommodityAction();
    string DDA_Name() const override { return "commodity_action"; }
    int GetKind() const override { return KIND; }
    static CommodityAction* Cast(Commodity* commodity) { return CommodityCast<CommodityAction>(commodity); }
    static const CommodityAction* Cast(const Commodity* commodity) { return CommodityCast<CommodityAction>(commodity); }
};

}  // namespace Game::Trading
