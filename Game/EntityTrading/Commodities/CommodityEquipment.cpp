/*
 * Prices and validates an item through the collection its derived kind supplies. Validity is
 * looked up afresh on each call, so an item that disappears from the collection turns the
 * commodity invalid without any notification. Pricing goes through the same check before it asks
 * for the collection's cost.
 */
#include "Game/EntityTrading/Commodities/CommodityEquipment.h"

#include <exception>

#include "Game/InventoryItems/Collections/InventoryItemsCollection.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::Trading {

void CommodityEquipment::DDA_Handle() {
    Commodity::DDA_Handle();
    ItemPage();
    StoredProductionTimePage();
    PrerequisitesPage();
}

bool CommodityEquipment::IsValid() const {
    const InventoryItemsCollection* collection = Collection();
    return collection && collection->FindItem(GetItemName().str());
}

std::string CommodityEquipment::GetValidationError() const {
    if (IsValid()) return {};
    return std::string("Weapon commodity validation fail! ") + m_words.validationWord + " " + GetItemName().str() + " not found!";
}

void CommodityEquipment::GetPrice(TreasureKeeper& price, const KingdomDescriptor&, const xEntity::eEntity*) const {
    // The validity test comes first, so CollectionPrice is asked only for an item that a non-null
    // collection holds.
    const Cost* cost = IsValid() ? CollectionPrice(GetItemName().str()) : nullptr;
    if (cost) {
        price = *cost;
        return;
    }
    xConsole::eWriter(xConsole::MODE_ERROR) << "Can't get cost to " << m_words.costWord << " " << GetItemName() << xConsole::endl;
    price = TreasureKeeper();
}

bool CommodityEquipment::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const {
    try {
        // A refusal from IsAllowed skips the enabled check.
        return IsAllowed(forCurrentPlayer, seller) && IsEnabled();
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        return false;
    }
}

}  // namespace Game::Trading
