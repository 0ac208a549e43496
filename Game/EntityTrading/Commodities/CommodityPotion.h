#pragma once
// The commodity kind of a potion (a bottle) a hero buys: it names a bottle of the scene's bottle
// collection and costs its cost parameter, which the delivered bottle keeps as its price
// (BuyBottleOrderCallback). A bottle the collection lacks makes it invalid ("Potion commodity
// validation fail! Bottle <name> not found!"); it is enabled only while every shop offer of the
// invention it waits for is. When the bottle it names is renamed (event 7000425) it follows the
// new name, logging "Bottle <old> was renamed. Commodity <id> changes reference to bottle <new>".
// Saved under "potion_base" and "potion_name".
#include "Game/EntityTrading/Commodities/CommodityItem.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "engine/core/Eventable.h"

namespace Game::Trading {

class CommodityPotion : public CommodityItem, public eEventable, public PooledCommodity<CommodityPotion, 12> {
public:
    static constexpr int KIND = CT_POTION;
    CommodityPotion();
    string DDA_Name() const override { return "commodity_potion"; }
    int GetKind() const override { return KIND; }
    bool IsValid() const override;
    std::string GetValidationError() const override;
    bool IsEnabled() const override { return Commodity::IsEnabled() && AllInventionCommoditiesEnabled(); }
    void HandleEvent(const eEvent& event) override;
    static CommodityPotion* Cast(Commodity* commodity) { return CommodityCast<CommodityPotion>(commodity); }
    static const CommodityPotion* Cast(const Commodity* commodity) { return CommodityCast<CommodityPotion>(commodity); }
};

}  // namespace Game::Trading
