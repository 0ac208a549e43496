/*
 * Manages the ordered commodities of one kind and builds the right list for a kind. The vector
 * holds each item under a name while the commodity carries an id tag, and the methods here keep
 * the two equal when an item is added, renamed or loaded. Lookup goes by the id, so a commodity
 * whose id was not brought in step would not be found under its item's name.
 */
#include "Game/EntityTrading/PriceList.h"

#include "Game/EntityTrading/Commodities/CommodityAction.h"
#include "Game/EntityTrading/Commodities/CommodityArmour.h"
#include "Game/EntityTrading/Commodities/CommodityArtefact.h"
#include "Game/EntityTrading/Commodities/CommodityBuilding.h"
#include "Game/EntityTrading/Commodities/CommodityElixir.h"
#include "Game/EntityTrading/Commodities/CommodityEnchant.h"
#include "Game/EntityTrading/Commodities/CommodityExperience.h"
#include "Game/EntityTrading/Commodities/CommodityInvention.h"
#include "Game/EntityTrading/Commodities/CommodityLord.h"
#include "Game/EntityTrading/Commodities/CommodityPotion.h"
#include "Game/EntityTrading/Commodities/CommodityRest.h"
#include "Game/EntityTrading/Commodities/CommodityTemporaryAction.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/Commodities/CommodityWeapon.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::Trading {

// A linear search that skips null items; with equal ids the lowest index wins.
Commodity* PriceListBase::Find(eTag id) const {
    for (int i = 0; i < Count(); ++i)
        if (Commodity* commodity = At(i); commodity && commodity->GetId() == id) return commodity;
    return nullptr;
}

Commodity* PriceListBase::Add(const string& name) {
    // Taken before the item is created, because the new one goes to the end: with 3 items in the
    // list it lands at index 3.
    const int at = Count();
    if (!CreateItemByName(TypeName(), -1, name)) return nullptr;
    Commodity* commodity = At(at);
    // The id is read back from the vector instead of taken from the argument, since the vector may
    // have altered the name to keep it unique.
    commodity->SetId(eTag(Item_Name(at)));
    return commodity;
}

bool PriceListBase::Rename(int index, const string& name) {
    // The vector decides first; when it refuses the index or the name, the id is left alone and
    // the two still agree.
    if (!Item_Name(index, name)) return false;
    At(index)->SetId(eTag(name));
    return true;
}

void PriceListBase::Turn(int index, bool on) {
    // An index that yields no commodity is ignored, and IsTurnedOn answers false for it.
    if (Commodity* commodity = At(index)) commodity->SetEnabled(on);
}

bool PriceListBase::IsTurnedOn(int index) const {
    const Commodity* commodity = At(index);
    return commodity && commodity->IsEnabled();
}

void PriceListBase::SyncIds() {
    // Writes the parameter directly instead of through SetId, which marks the id as set in mission
    // mode; a load should not count as such a change.
    for (int i = 0; i < Count(); ++i) At(i)->IdParam().Set(eTag(Item_Name(i)));
}

// A new commodity kind needs a case here, and its class's KIND should be the same constant,
// because the list reports T::KIND from GetKind and not the argument given here.
std::unique_ptr<PriceListBase> CreatePriceList(int kind) {
    switch (kind) {
        case CT_UNIT: return std::make_unique<PriceList<CommodityUnit>>();
        case CT_BUILDING: return std::make_unique<PriceList<CommodityBuilding>>();
        case CT_UNIT_UPGRADE: return std::make_unique<PriceList<CommodityUnitUpgrade>>();
        case CT_INVENTION: return std::make_unique<PriceList<CommodityInvention>>();
        case CT_TEMPORARY_ACTION: return std::make_unique<PriceList<CommodityTemporaryAction>>();
        case CT_LORD: return std::make_unique<PriceList<CommodityLord>>();
        case CT_POTION: return std::make_unique<PriceList<CommodityPotion>>();
        case CT_WEAPON: return std::make_unique<PriceList<CommodityWeapon>>();
        case CT_REST: return std::make_unique<PriceList<CommodityRest>>();
        case CT_EXPERIENCE: return std::make_unique<PriceList<CommodityExperience>>();
        case CT_ARMOUR: return std::make_unique<PriceList<CommodityArmour>>();
        case CT_ACTION: return std::make_unique<PriceList<CommodityAction>>();
        case CT_ELIXIR: return std::make_unique<PriceList<CommodityElixir>>();
        case CT_ARTEFACT: return std::make_unique<PriceList<CommodityArtefact>>();
        case CT_ENCHANT: return std::make_unique<PriceList<CommodityEnchant>>();
        default: break;
    }
    // Reached only through the default case, so callers have to test the result for null.
    xConsole::eWriter(xConsole::MODE_ERROR) << "Trying to create unknown commodity price list. NULL returned " << xConsole::endl;
    return nullptr;
}

}  // namespace Game::Trading
