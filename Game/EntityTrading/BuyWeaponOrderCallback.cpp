/*
 * Swaps the buyer's weapon for a clone of the prototype that the commodity names. Deliver runs
 * from HeroGoodsOrderCallback::Process, and its result becomes the success or failure the buyer is
 * told.
 */
#include "Game/EntityTrading/BuyWeaponOrderCallback.h"

#include <vector>

#include "Game/EntityTrading/Commodities/CommodityWeapon.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/RPG/ZQInventory.h"

namespace Game::Trading {

bool BuyWeaponOrderCallback::Deliver(xEntity::eEntity& buyer, const Commodity& commodity) {
    ZQInventory* inventory = BuyerInventory(buyer, "weapon");
    if (!inventory) return false;
    if (InventoryItem* held = inventory->GetWeapon()) inventory->DeleteFromInventory(held);
    // The enchants bound to the old weapon go with it; the static ones belong to the hero.
    std::vector<InventoryItem*> unbound;
    // Collects first and deletes afterwards, so the walk by index never runs over a list that is
    // shrinking.
    for (int i = 0; i < inventory->Count(InventoryItem::EQUIPMENT); ++i) {
        const auto* enchant = dynamic_cast<const Enchant*>(inventory->Item(InventoryItem::EQUIPMENT, i));
        if (enchant && enchant->GetType() != Enchant::TYPE_STATIC) unbound.push_back(inventory->Item(InventoryItem::EQUIPMENT, i));
    }
    for (InventoryItem* enchant : unbound) inventory->DeleteFromInventory(enchant);
    const WeaponCollection* weapons = WeaponCollection::Get();
    // The unchecked cast relies on Process having compared the commodity's kind with KIND before
    // it calls Deliver.
    const InventoryItem* prototype = weapons ? weapons->FindItem(static_cast<const CommodityWeapon&>(commodity).GetItemName().str()) : nullptr;
    InventoryItem* weapon = prototype ? inventory->AddItem(prototype->Clone()) : nullptr;
    // Reached without a collection, without a prototype of that name, or when the inventory gives
    // back no item.
    if (!weapon) return false;
    weapon->Activate();
    return true;
}

}  // namespace Game::Trading
