/*
 * Delivers a bottle by cloning the collection's prototype, pricing the copy and moving it into the
 * buyer's inventory. A missing inventory or prototype ends the delivery before a copy is made.
 */
#include "Game/EntityTrading/BuyBottleOrderCallback.h"

#include "Game/EntityTrading/Commodities/CommodityPotion.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/InventoryItems/Bottle/Bottle.h"
#include "Game/InventoryItems/Collections/BottlesCollection.h"
#include "Game/RPG/ZQInventory.h"

namespace Game::Trading {

bool BuyBottleOrderCallback::Deliver(xEntity::eEntity& buyer, const Commodity& commodity) {
    ZQInventory* inventory = BuyerInventory(buyer, "bottle");
    if (!inventory) return false;
    const BottlesCollection* bottles = BottlesCollection::Get();
    const InventoryItem* prototype = bottles ? bottles->FindItem(static_cast<const CommodityPotion&>(commodity).GetItemName().str()) : nullptr;
    if (!prototype) return false;
    std::unique_ptr<InventoryItem> copy = prototype->Clone();
    // The price must be set before the move below, which empties the pointer. A copy that is not a
    // Bottle is added without one.
    if (auto* bottle = dynamic_cast<Bottle*>(copy.get())) bottle->SetPrice(GoodsPrice(commodity));
    return inventory->AddItem(std::move(copy)) != nullptr;
}

}  // namespace Game::Trading
