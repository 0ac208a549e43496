#pragma once
// The rules by which a hero picks goods of one purchase kind from a building's price lists; the
// purchaser's choice and the purchase task's test of a shop both walk a need list through them.
//
// Every rule takes only what the hero can afford (the gold of the commodity's price for the
// hero's kingdom, without buyer, at most the gold on its personal card) and, except the enchant
// kinds, only where the building's cash machine accepts that card:
//   armour   an armour made for the hero's type (item tag before "/" = the entity's name) priced
//            above the worn one: the dearest, the later one on a tie;
//   weapon   a weapon the hero's type may use priced above the carried one: likewise;
//   action   the first action the hero may still learn;
//   artefact the first artefact the hero does not carry;
//   enchants the first enchant the hero does not carry (the four enchant kinds alike);
//   potions  the first mana (9) or health (10) potion;
//   elixirs  the first elixir of the kind (11 to 19).
// Money (0) and excluded entries (20) pick nothing, nor does a kind whose goods would not fit
// into the hero's inventory (a full list of 80 items, where armour or a weapon replaces none).
#include "Game/Kingdoms/KingdomDescriptor.h"

namespace xEntity {
class eEntity;
}

namespace Game::Utils {
class CashCard;
class CashMachine;
}  // namespace Game::Utils

namespace Game::UnitActions {
class ActionManager;
}

namespace Game::Trading {
class Commodity;
class EntitySeller;
}  // namespace Game::Trading

namespace Game::AI {

// What a hero brings to one shop.
struct ShoppingTrip {
    // Null members make every rule that needs them pick nothing.
    ShoppingTrip(xEntity::eEntity* hero, xEntity::eEntity* building, Trading::EntitySeller* seller);

    xEntity::eEntity* hero;
    xEntity::eEntity* building;
    Trading::EntitySeller* seller;
    const Utils::CashMachine* machine;
    const Utils::CashCard* card;
    const UnitActions::ActionManager* actions;
    KingdomDescriptor kingdom;
    float money;
};

// The commodity the rule of the purchase kind picks, or null.
const Trading::Commodity* PickCommodity(const ShoppingTrip& trip, int type);
// The commodity kind (CT_...) that a purchase kind buys; -1 for money and excluded entries.
int CommodityKindOfPurchase(int type);

}  // namespace Game::AI
