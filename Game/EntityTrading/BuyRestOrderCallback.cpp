/*
 * Ends a rest order by notifying the owner; the commodity is not looked at.
 */
#include "Game/EntityTrading/BuyRestOrderCallback.h"

#include "Game/EntityTrading/TradeNotifications.h"

namespace Game::Trading {

bool BuyRestOrderCallback::Process(Commodity*) {
    PurchaseFinishedNotify::Send(GetOwner(), true);
    return true;
}

}  // namespace Game::Trading
