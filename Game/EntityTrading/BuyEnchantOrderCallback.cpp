/*
 * Builds an enchant from its table record, adds it to the buyer's inventory and activates it
 * there. The record and the inventory must both be found before the enchant is created.
 */
#include "Game/EntityTrading/BuyEnchantOrderCallback.h"

#include "Game/EntityTrading/Commodities/CommodityEnchant.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/InventoryItems/EnchantsDB.h"
#include "Game/RPG/ZQInventory.h"

namespace Game::Trading {

bool BuyEnchantOrderCallback::Deliver(xEntity::eEntity& buyer, const Commodity& commodity) {
    const EnchantsDB* table = EnchantsDB::Instance();
    const EnchantRecord* record = table ? table->Find(static_cast<const CommodityEnchant&>(commodity).GetItemName()) : nullptr;
    if (!record) return false;
    ZQInventory* inventory = BuyerInventory(buyer, "enchant");
    if (!inventory) return false;
    auto enchant = std::make_unique<Enchant>();
    enchant->SetName(record->name);
    enchant->SetPerk(record->perk);
    enchant->SetType(record->type);
    enchant->SetPrice(GoodsPrice(commodity));
    // The move empties the local pointer, so the activation below needs the one AddItem returns.
    // An enchant that was not added is not activated.
    InventoryItem* added = inventory->AddItem(std::move(enchant));
    if (!added) return false;
    added->Activate();
    return true;
}

}  // namespace Game::Trading
