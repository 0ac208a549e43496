/*
 * Ties the shared equipment commodity to weapons by giving it the saved keys, the editor's value
 * list and, through two overrides, the collection and the price found there.
 */
#include "Game/EntityTrading/Commodities/CommodityWeapon.h"

#include "Game/EntityTrading/Commodities/ItemValueLists.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"

namespace Game::Trading {

CommodityWeapon::CommodityWeapon()
    : CommodityEquipment({"weapon_base", "weapon_name", "Weapon", &GetWeaponNames}, {"weapon", "Weapon"}) {
    EnabledParam().Set(false);
    if (IsMissionTrading()) EnabledParam().MarkSet();
}

const InventoryItemsCollection* CommodityWeapon::Collection() const { return WeaponCollection::Get(); }

const Cost* CommodityWeapon::CollectionPrice(const string& name) const { return WeaponCollection::GetPrice(name); }

}  // namespace Game::Trading
