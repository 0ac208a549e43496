/*
 * Gives the level designer a function that upgrades the owning unit. Attaching the extender sends
 * the Dda notification, the page handler declares the function, and using it runs UpgradeUnit,
 * which gathers the unit's offers, draws one and places the order with the building that made it.
 * A failure is answered with false, and an exception from the order is also written to the
 * console.
 */
#include "Game/EntityTrading/DDAFunctionsHelper.h"

#include <exception>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityTrading/BuyUnitUpgradeOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/UnitUpgradeOffers.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Random.h"
#include "engine/dda/Type.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/net/Multiplayer.h"

namespace Game {

void DDAFunctionsHelper::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::Id()) Notify(xEntity::NC_Dda::Id());
}

void DDAFunctionsHelper::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("Upgrade unit", xDda::Type<string>()); function) {
        if (Utility::DDAFunctionPopContext()) UpgradeUnit();
    }
}

bool DDAFunctionsHelper::UpgradeUnit() {
    // The order bypasses the user actions every peer runs alike.
    if (Multiplayer::Initialized()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Upgrade unit is refused in a multiplayer game" << xConsole::endl;
        return false;
    }
    xEntity::eEntity* unit = Owner();
    Trading::UnitUpgradeOffers offers;
    Trading::GetUnitUpgradeOffers(true, unit, offers);
    // The empty case has to leave here, since the draw below divides by the number of offers.
    if (!unit || offers.Size() == 0) return false;
    // The remainder is the index: a draw of 7 among 3 offers takes offer 1.
    const Trading::UnitUpgradeOffer& offer = offers[static_cast<int>(xRnd::randomizer->Next() % static_cast<uint32_t>(offers.Size()))];
    // The upgrade's price follows the linked unit's level, so the link is set before the order is
    // made.
    offer.commodity->SetUpgradingUnit(unit);
    Trading::EntitySeller* seller = Trading::GetEntitySeller(offer.building);
    if (!seller) return false;
    // A refused order is the designer's to see, not the editor's to die of.
    try {
        seller->MakeTradeOrder(offer.commodity->GetId(), Trading::CT_UNIT_UPGRADE, TreasureKeeper::Unlimited(),
                               Trading::BuyUnitUpgradeOrderCallback(unit, offer.building), nullptr);
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        return false;
    }
    return true;
}

}  // namespace Game
