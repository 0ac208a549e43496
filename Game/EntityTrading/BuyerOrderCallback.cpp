/*
 * Keeps the link to the buyer across saves and runs the delivery steps common to all hero goods.
 * Process checks the kind, then the validity, and only then calls the Deliver of the derived
 * class; whichever way it goes, a linked buyer is notified once.
 */
#include "Game/EntityTrading/BuyerOrderCallback.h"

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/EntityTrading/KeyedBlocks.h"
#include "Game/EntityTrading/TradeNotifications.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

void BuyerOrderCallback::Save(xIo::xSdl::eWriter& writer) const {
    if (m_owner.Get()) Utility::StoreEntityId(writer, "owner", m_owner.Get());
}

void BuyerOrderCallback::Load(xIo::xSdl::eReader& reader) {
    ForEachKeyedBlock(reader, [&](const std::string& key) {
        if (key != "owner") return;
        xEntity::eEntity* owner = Utility::ReadEntityReference(reader);
        if (owner != m_owner.Get()) m_owner = owner;
    });
}

bool HeroGoodsOrderCallback::Process(Commodity* commodity) {
    xEntity::eEntity* buyer = GetOwner();
    // Nobody is left to pay back: the buyer's purse went with him.
    if (!buyer) return true;
    bool delivered = false;
    // A null commodity takes this branch too. Passing it is what lets a Deliver cast the commodity
    // without a check.
    if (!commodity || commodity->GetKind() != AcceptedKind()) {
        DeliveryError(std::string("Can't process purchase ") + GoodsWord() + " trade order. Commodity " + ExpectedWord() +
                      " expected but " + KindNameOf(commodity) + " found.");
    } else if (!commodity->IsValid()) {
        DeliveryError(commodity->GetValidationError());
    } else {
        delivered = Deliver(*buyer, *commodity);
        if (delivered) Delivered(*buyer);
    }
    // Asks the link again instead of using the pointer from above, as the delivery ran in between
    // and the link empties when the buyer goes.
    PurchaseFinishedNotify::Send(GetOwner(), delivered);
    return delivered;
}

}  // namespace Game::Trading
