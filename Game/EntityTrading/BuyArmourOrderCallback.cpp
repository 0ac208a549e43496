/*
 * Replaces the buyer's armour with the bought one and has him recoloured. Deliver works on the
 * inventory, while Delivered sends the notification to the buyer entity.
 */
#include "Game/EntityTrading/BuyArmourOrderCallback.h"

#include "Game/EntityTrading/Commodities/CommodityArmour.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/InventoryItems/Collections/ArmourCollection.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/entity/Notify.h"

namespace Game::Trading {

bool BuyArmourOrderCallback::Deliver(xEntity::eEntity& buyer, const Commodity& commodity) {
    ZQInventory* inventory = BuyerInventory(buyer, "armour");
    if (!inventory) return false;
    if (InventoryItem* worn = inventory->GetArmour()) inventory->DeleteFromInventory(worn);
    const ArmourCollection* armours = ArmourCollection::Get();
    const InventoryItem* prototype = armours ? armours->FindItem(static_cast<const CommodityArmour&>(commodity).GetItemName().str()) : nullptr;
    // The prototype belongs to the collection, so a clone is added. A missing prototype and a
    // refused item both end in the null test below.
    InventoryItem* armour = prototype ? inventory->AddItem(prototype->Clone()) : nullptr;
    if (!armour) return false;
    // The inventory holds the clone now, so it is activated through the pointer AddItem returned.
    armour->Activate();
    return true;
}

void BuyArmourOrderCallback::Delivered(xEntity::eEntity& buyer) {
    xEntity::eNotify recolor(EntityNationality::NC_RECOLOR);
    recolor.Send(&buyer);
}

}  // namespace Game::Trading
