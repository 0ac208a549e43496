/*
 * Gives the shared equipment code its armour side: the constructor passes the keys and words, and
 * the two overrides answer with the armour collection and its price.
 */
#include "Game/EntityTrading/Commodities/CommodityArmour.h"

#include "Game/EntityTrading/Commodities/ItemValueLists.h"
#include "Game/InventoryItems/Collections/ArmourCollection.h"

namespace Game::Trading {

CommodityArmour::CommodityArmour()
    : CommodityEquipment({"armour_base", "armour_name", "Armour", &GetArmourNames}, {"armour", "Armour"}) {}

const InventoryItemsCollection* CommodityArmour::Collection() const { return ArmourCollection::Get(); }

const Cost* CommodityArmour::CollectionPrice(const string& name) const { return ArmourCollection::GetPrice(name); }

}  // namespace Game::Trading
