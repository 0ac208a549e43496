/*
 * Completes the purchase of a unit action by passing its name to the buyer's action manager. A
 * buyer without a manager is the one case that fails.
 */
#include "Game/EntityTrading/BuyActionOrderCallback.h"

#include "Game/EntityTrading/Commodities/CommodityAction.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/Units/Actions/ActionManager.h"
#include "engine/entity/Entity.h"

namespace Game::Trading {

// The commodity must already be a CommodityAction, since the cast is not checked at run time.
bool BuyActionOrderCallback::Deliver(xEntity::eEntity& buyer, const Commodity& commodity) {
    UnitActions::ActionManager* actions = UnitActions::ActionManager::FromEntity(&buyer);
    if (!actions) {
        DeliveryError("Can't deliver action to " + xEntity::Name(&buyer) + ": it has no action manager");
        return false;
    }
    // Refused (held already, unknown, twenty held) or not, the purchase is finished.
    actions->AddAction(static_cast<const CommodityAction&>(commodity).GetItemName());
    return true;
}

}  // namespace Game::Trading
