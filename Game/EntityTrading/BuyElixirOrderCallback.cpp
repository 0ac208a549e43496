/*
 * Builds an elixir from its table record and adds it to the buyer's inventory. Both the record and
 * the inventory are looked up before the elixir is created, so a failed lookup changes nothing for
 * the buyer.
 */
#include "Game/EntityTrading/BuyElixirOrderCallback.h"

#include "Game/EntityTrading/Commodities/CommodityElixir.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/InventoryItems/Bottle/Elixir.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/RPG/ZQInventory.h"

namespace Game::Trading {

bool BuyElixirOrderCallback::Deliver(xEntity::eEntity& buyer, const Commodity& commodity) {
    const ElixirsDB* table = ElixirsDB::Instance();
    const ElixirRecord* record = table ? table->Find(static_cast<const CommodityElixir&>(commodity).GetItemName()) : nullptr;
    if (!record) return false;
    ZQInventory* inventory = BuyerInventory(buyer, "elixir");
    if (!inventory) return false;
    auto elixir = std::make_unique<Elixir>();
    elixir->SetPerk(record->perk);
    // The entry's type (its name is no type name: "elixir_speed" is of type "speed").
    elixir->SetType(Elixir::TypeFromName(record->type.str()));
    elixir->SetPrice(GoodsPrice(commodity));
    // The move hands the elixir over, so its fields must be set before this. A null result means
    // it was not added and the delivery failed.
    return inventory->AddItem(std::move(elixir)) != nullptr;
}

}  // namespace Game::Trading
