/*
 * Ties a potion commodity to a bottle of the collection, by name. Validation looks the name up on
 * each call instead of caching the bottle, so a change in the collection shows at once. A rename
 * event moves the reference to the new name, which keeps the commodity valid.
 */
#include "Game/EntityTrading/Commodities/CommodityPotion.h"

#include "Game/EntityTrading/Commodities/ItemValueLists.h"
#include "Game/InventoryItems/Collections/BottleRenamedEventData.h"
#include "Game/InventoryItems/Collections/BottlesCollection.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"

namespace Game::Trading {

CommodityPotion::CommodityPotion() : CommodityItem({"potion_base", "potion_name", "Bottle", &GetBottleNames}) {
    SetHandler(BottleRenamedEventData::EVENT, true);
}

bool CommodityPotion::IsValid() const {
    const BottlesCollection* bottles = BottlesCollection::Get();
    // Without a collection the potion counts as invalid.
    return bottles && bottles->FindItem(GetItemName().str());
}

std::string CommodityPotion::GetValidationError() const {
    if (IsValid()) return {};
    return "Potion commodity validation fail! Bottle " + GetItemName().str() + " not found!";
}

void CommodityPotion::HandleEvent(const eEvent& event) {
    // The event's data is read as a rename only once its id matches; other events leave a null
    // pointer and are ignored below.
    const auto* renamed = event.Id() == BottleRenamedEventData::EVENT ? event.DataAs<BottleRenamedEventData>() : nullptr;
    if (!renamed || renamed->oldName != GetItemName()) return;
    // Going through SetItemName also marks the new name as set in mission mode, so the mission
    // saves it.
    SetItemName(renamed->newName);
    xConsole::eWriter() << "Bottle " << renamed->oldName << " was renamed. Commodity " << GetId() << " changes reference to bottle "
                        << renamed->newName << xConsole::endl;
}

}  // namespace Game::Trading
