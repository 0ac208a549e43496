/*
 * Picks the one commodity a hero should buy for a given purchase kind, or null. A ShoppingTrip
 * gathers the hero's card, money, kingdom and the seller once; PickCommodity then checks the kind,
 * the card and the inventory room before it searches the seller's price list. Armour and weapons
 * go to the dearest affordable piece above the value of the present one, the other kinds to the
 * first affordable match in list order. Nothing is bought or paid here.
 */
#include "Game/AI/Purchaser/CommodityChoice.h"

#include "Game/AI/Purchaser/EquipmentValue.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/EntityTrading/Commodities/CommodityItem.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/InventoryItems/Artefact.h"
#include "Game/InventoryItems/Bottle/Elixir.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/InventoryItems/Bottle/ManaPotion.h"
#include "Game/InventoryItems/Collections/ArmourCollection.h"
#include "Game/InventoryItems/Collections/BottlesCollection.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/InventoryItems/PurchaseKinds.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitDecour.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

namespace {

using Trading::Commodity;
using Trading::CommodityItem;

// The price is worked out for the hero's kingdom, and just its money part is compared with the
// hero's purse.
float GoldPrice(const Commodity& commodity, const ShoppingTrip& trip) {
    TreasureKeeper price;
    commodity.GetPrice(price, trip.kingdom, nullptr);
    return price.Get(TreasureKeeper::MONEY);
}

bool CardAccepted(const ShoppingTrip& trip) { return trip.machine && trip.card && trip.machine->IsCardAccepted(*trip.card); }

// The cast is unchecked, so this may only be given commodities that really are CommodityItem
// objects.
const string& ItemNameOf(const Commodity& commodity) { return static_cast<const CommodityItem&>(commodity).GetItemName().str(); }

// Whether the hero's equipment holds an item of class T named `name`.
template <class T>
bool Carries(const xEntity::eEntity* hero, const string& name) {
    const ZQInventory* inventory = ZQInventory::FromEntity(hero);
    // Without an inventory the answer is that nothing is carried; PickCommodity has by then turned
    // such a hero away in HasRoomFor.
    if (!inventory) return false;
    for (int i = 0; i < inventory->Count(InventoryItem::EQUIPMENT); ++i) {
        const auto* item = dynamic_cast<const T*>(inventory->Item(InventoryItem::EQUIPMENT, i));
        if (item && item->GetItemName() == name) return true;
    }
    return false;
}

// The first affordable commodity of the kind that `accept` takes.
template <class Accept>
const Commodity* FirstAffordable(const ShoppingTrip& trip, int kind, Accept accept) {
    // List order decides here, not price: a cheaper match further down is not looked at. A price
    // equal to the money still counts as affordable.
    for (const Commodity* commodity : trip.seller->GetPriceList(kind))
        if (commodity && GoldPrice(*commodity, trip) <= trip.money && accept(*commodity)) return commodity;
    return nullptr;
}

// The dearest affordable commodity of the kind priced above `worth` that `accept` takes; the later
// one of equal prices.
template <class Accept>
const Commodity* DearestAbove(const ShoppingTrip& trip, int kind, float worth, Accept accept) {
    const Commodity* best = nullptr;
    float bestPrice = 0.0f;
    for (const Commodity* commodity : trip.seller->GetPriceList(kind)) {
        if (!commodity || !accept(*commodity)) continue;
        const float price = GoldPrice(*commodity, trip);
        // With a worth of 300 and 1000 in money, prices of 250 and 300 are no improvement and 1200
        // is too dear; of 600, 900 and 900 the second 900 wins. Refusing a price equal to the
        // worth keeps the hero from buying an equal piece again and again.
        if (!(worth < price) || price > trip.money) continue;
        if (!best || price >= bestPrice) {
            best = commodity;
            bestPrice = price;
        }
    }
    return best;
}

template <class Potion>
const Commodity* FirstPotion(const ShoppingTrip& trip) {
    const BottlesCollection* bottles = BottlesCollection::Get();
    if (!bottles) return nullptr;
    // A name the collection can't resolve to this class of potion gives a null cast and is passed
    // over.
    return FirstAffordable(trip, Trading::CT_POTION,
                           [&](const Commodity& c) { return dynamic_cast<const Potion*>(bottles->FindItem(ItemNameOf(c))) != nullptr; });
}

const Commodity* FirstElixir(const ShoppingTrip& trip, int type) {
    const ElixirsDB* elixirs = ElixirsDB::Instance();
    if (!elixirs) return nullptr;
    return FirstAffordable(trip, Trading::CT_ELIXIR, [&](const Commodity& c) {
        const ElixirRecord* record = elixirs->Find(eTag(ItemNameOf(c)));
        // The record's type name is turned into a purchase kind and compared with the one wanted,
        // so an elixir without a record is never chosen.
        return record && Elixir::PurchaseKindOfType(Elixir::TypeFromName(record->type.str())) == type;
    });
}

// Whether what the kind delivers fits into the hero's inventory: a delivery that does not fit is
// paid back, and the hero would buy the same goods again at once, for ever. Armour and weapons
// take the place of the first one carried; actions need no inventory.
bool HasRoomFor(const xEntity::eEntity* hero, int type) {
    if (type == PT_ACTION) return true;
    const ZQInventory* inventory = ZQInventory::FromEntity(hero);
    if (!inventory) return false;
    // This relies on the numbering of the purchase kinds: those from PT_POTION_MANA upwards are
    // counted against the consumables, the rest against the equipment. A new kind must be numbered
    // on the right side of that bound.
    const int list = type >= PT_POTION_MANA ? InventoryItem::CONSUMABLES : InventoryItem::EQUIPMENT;
    if (inventory->Count(list) < ZQInventory::CAPACITY) return true;
    // With a full equipment list, armour is still allowed if the hero has armour to be replaced,
    // and a weapon if it has a weapon; an artefact or enchant is refused.
    return (type == PT_ARMOUR && inventory->GetArmour()) || (type == PT_WEAPON && inventory->GetWeapon());
}

}  // namespace

// The money is read once, so a trip kept across a purchase would still show the old sum. Without a
// card it is 0, which leaves just goods priced at 0 or less affordable. Its initialiser reads the
// card, so the card must be declared before it in the class.
ShoppingTrip::ShoppingTrip(xEntity::eEntity* hero, xEntity::eEntity* building, Trading::EntitySeller* seller)
    : hero(hero),
      building(building),
      seller(seller),
      machine(Building::GetCashMachine(building)),
      card(Unit::FromEntity(hero) ? Unit::FromEntity(hero)->PersonalCard() : nullptr),
      actions(UnitActions::ActionManager::FromEntity(hero)),
      kingdom(GetEntityKingdom(hero)),
      money(card ? card->Keeper().Get(TreasureKeeper::MONEY) : 0.0f) {}

// Several purchase kinds share a price list, so the result can't be turned back into the purchase
// kind. An unknown kind gives -1, which PickCommodity takes as nothing to buy.
int CommodityKindOfPurchase(int type) {
    switch (type) {
    case PT_ARMOUR: return Trading::CT_ARMOUR;
    case PT_WEAPON: return Trading::CT_WEAPON;
    case PT_ACTION: return Trading::CT_ACTION;
    case PT_ARTEFACT: return Trading::CT_ARTEFACT;
    case PT_ENCHANT_HELP:
    case PT_ENCHANT_BUFF:
    case PT_ENCHANT_ATTACK:
    case PT_ENCHANT_STATIC: return Trading::CT_ENCHANT;
    case PT_POTION_MANA:
    case PT_POTION_HEALTH: return Trading::CT_POTION;
    default: return type >= PT_ELIXIR_FIRST && type <= PT_ELIXIR_LAST ? Trading::CT_ELIXIR : -1;
    }
}

const Commodity* PickCommodity(const ShoppingTrip& trip, int type) {
    if (!trip.hero || !trip.seller || CommodityKindOfPurchase(type) < 0) return nullptr;
    const bool enchant = CommodityKindOfPurchase(type) == Trading::CT_ENCHANT;
    // Enchants don't need a card the building's machine accepts, but their price is still held
    // against the trip's money.
    if (!enchant && !CardAccepted(trip)) return nullptr;
    if (!HasRoomFor(trip.hero, type)) return nullptr;
    const xEntity::eEntity* hero = trip.hero;
    switch (type) {
    case PT_ARMOUR: {
        const string& unitType = xEntity::Name(hero);
        // The present armour's value is the floor, so a hero is offered only dearer armour, and
        // just the pieces whose name before the slash is its own unit name.
        return DearestAbove(trip, Trading::CT_ARMOUR, CurrentArmourValue(hero),
                            [&](const Commodity& c) { return ArmourCollection::NameBeforeSlash(ItemNameOf(c)) == unitType; });
    }
    case PT_WEAPON: {
        const xEntity::xRaw::eId unit(xEntity::Name(hero));
        // Weapons follow the same rule as armour, except that the unit's permitted weapons are
        // looked up by the name after the slash.
        return DearestAbove(trip, Trading::CT_WEAPON, CurrentWeaponValue(hero), [&](const Commodity& c) {
            return UnitDecour::Instance().CanUseWeapon(unit, WeaponCollection::NameAfterSlash(ItemNameOf(c)));
        });
    }
    case PT_ACTION:
        // The filter below uses the action manager for each affordable commodity, so a hero
        // without one must leave here.
        if (!trip.actions) return nullptr;
        return FirstAffordable(trip, Trading::CT_ACTION, [&](const Commodity& c) { return trip.actions->IsActionAllowedForUnit(eTag(ItemNameOf(c))); });
    case PT_ARTEFACT:
        // An artefact of a name already carried is skipped, so the search moves on to the next one
        // the hero can afford.
        return FirstAffordable(trip, Trading::CT_ARTEFACT, [&](const Commodity& c) { return !Carries<Artefact>(hero, ItemNameOf(c)); });
    case PT_POTION_MANA: return FirstPotion<ManaPotion>(trip);
    case PT_POTION_HEALTH: return FirstPotion<HealthPotion>(trip);
    // Only enchants and elixirs get this far, since kinds without a price list were turned away at
    // the top.
    default:
        if (enchant)
            return FirstAffordable(trip, Trading::CT_ENCHANT, [&](const Commodity& c) { return !Carries<Enchant>(hero, ItemNameOf(c)); });
        return FirstElixir(trip, type);
    }
}

}  // namespace Game::AI
