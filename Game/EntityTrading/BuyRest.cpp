/*
 * Chooses a rest offer for a hurt unit and orders it. BuyRest checks health, seller and purse,
 * picks an offer with FirstRestWithin and places a trade order with a callback for the buyer.
 * FirstAffordableRest makes the same choice without ordering. It skips the health check, so it can
 * name an offer for a unit that BuyRest would turn away.
 */
#include "Game/EntityTrading/BuyRest.h"

#include <exception>
#include <vector>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityTrading/BuyRestOrderCallback.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Prerequisites/HelperKingdom.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Units/Unit.h"
#include "engine/entity/Entity.h"

namespace Game::Trading {

namespace {

constexpr float RESTED_PERCENT = 95.0f;

// A unit without a health extender needs no stay. The test of the maximum also guards the
// division. With 189 of 200 the share is 94.5 and a stay is needed; with 192 of 200 it is 96 and
// none is.
bool NeedsRestStay(const xEntity::eEntity* unit) {
    const Health* health = FindExtender<Health>(unit);
    return health && health->GetMax() > 0.0f && health->GetValue() / health->GetMax() * 100.0f < RESTED_PERCENT;
}

}  // namespace

namespace {

// The first offer of the list that the purse can pay at the kingdom's prices.
const Commodity* FirstRestWithin(const std::vector<Commodity*>& rests, const TreasureKeeper& purse, const KingdomDescriptor& kingdom) {
    // List order decides, not the lowest price: with 60 gold and prices of 80, 50 and 30, the
    // offer at 50 is taken. A purse that holds exactly the price is enough.
    for (const Commodity* rest : rests) {
        // A fresh keeper for each offer, so that no price carries over into the next comparison.
        TreasureKeeper price;
        rest->GetPrice(price, kingdom, nullptr);
        if (purse.Get(TreasureKeeper::MONEY) >= price.Get(TreasureKeeper::MONEY)) return rest;
    }
    return nullptr;
}

}  // namespace

bool BuyRest(xEntity::eEntity* buyer, xEntity::eEntity* building) {
    if (!buyer || !NeedsRestStay(buyer)) return false;
    EntitySeller* seller = GetEntitySeller(building);
    if (!seller) {
        DeliveryError("Buy rest \"" + xEntity::Name(buyer) + " \" in building \"" + (building ? xEntity::Name(building) : string()) +
                      "\" failed. Extender \"EntitySeller\"  not found.");
        return false;
    }
    const BuyRestOrderCallback callback(buyer);
    Utils::CashCard* card = Unit::GetPersonalCashCard(buyer);
    if (!card) return false;
    // A reference, so the order is given the unit's own purse and not a copy of it.
    TreasureKeeper& purse = card->Keeper();
    try {
        // A copy: placing the order may rebuild the seller's list.
        const std::vector<Commodity*> rests = seller->GetPriceList(CT_REST);
        KingdomDescriptor kingdom;
        EntityKingdom(buyer, kingdom);
        if (const Commodity* rest = FirstRestWithin(rests, purse, kingdom)) {
            seller->MakeTradeOrder(rest->GetId(), CT_REST, purse, callback, buyer);
            return true;
        }
    } catch (const std::exception& error) {
        // Exceptions from pricing as well as from ordering end here, and the caller gets the same
        // false as when no offer is affordable.
        DeliveryError(error.what());
    }
    return false;
}

// Has no try block, so an exception from pricing reaches the caller, unlike in BuyRest.
const Commodity* FirstAffordableRest(const xEntity::eEntity* unit, const xEntity::eEntity* building) {
    EntitySeller* seller = building ? GetEntitySeller(building) : nullptr;
    const Unit* extender = unit ? Unit::FromEntity(unit) : nullptr;
    const Utils::CashCard* card = extender ? extender->PersonalCard() : nullptr;
    if (!seller || !card) return nullptr;
    KingdomDescriptor kingdom;
    EntityKingdom(unit, kingdom);
    return FirstRestWithin(seller->GetPriceList(CT_REST), card->Keeper(), kingdom);
}

}  // namespace Game::Trading
