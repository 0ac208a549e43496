#pragma once
// The commodity kind of armour a hero buys: it names an armour of the scene's armour collection
// ("hero_warrior/1") and costs what the collection prices it at. Its callback dresses the buyer
// in it in place of his first armour (BuyArmourOrderCallback). Saved under "armour_base" and
// "armour_name".
#include "Game/EntityTrading/Commodities/CommodityEquipment.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"

namespace Game::Trading {

class CommodityArmour : public CommodityEquipment, public PooledCommodity<CommodityArmour, 24> {
public:
    static constexpr int KIND = CT_ARMOUR;
    CommodityArmour();
    string DDA_Name() const override { return "commodity_armour"; }
    int GetKind() const override { return KIND; }
    static CommodityArmour* Cast(Commodity* commodity) { return CommodityCast<CommodityArmour>(commodity); }
    static const CommodityArmour* Cast(const Commodity* commodity) { return CommodityCast<CommodityArmour>(commodity); }

protected:
    const InventoryItemsCollection* Collection() const override;
    const Cost* CollectionPrice(const string& name) const override;
};

}  // namespace Game::Trading
