#pragma once
// The commodity kind of a weapon a hero buys: it names a weapon of the scene's weapon collection
// ("axes/axe1") and costs what the collection prices it at. Its callback arms the buyer with it
// in place of his first weapon (BuyWeaponOrderCallback). A new weapon commodity is off (in
// mission mode that is marked set): a designer switches weapons on shop by shop. Saved under
// "weapon_base" and "weapon_name".
#include "Game/EntityTrading/Commodities/CommodityEquipment.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"

namespace Game::Trading {

class CommodityWeapon : public CommodityEquipment, public PooledCommodity<CommodityWeapon, 24> {
public:
    static constexpr int KIND = CT_WEAPON;
    CommodityWeapon();
    string DDA_Name() const override { return "commodity_weapon"; }
    int GetKind() const override { return KIND; }
    static CommodityWeapon* Cast(Commodity* commodity) { return CommodityCast<CommodityWeapon>(commodity); }
    static const CommodityWeapon* Cast(const Commodity* commodity) { return CommodityCast<CommodityWeapon>(commodity); }

protected:
    const InventoryItemsCollection* Collection() const override;
    const Cost* CollectionPrice(const string& name) const override;
};

}  // namespace Game::Trading
