/*
 * Applies a bought temporary action to the seller entity, not to the buyer. Process checks the
 * commodity and the seller, then adds the action to the seller's TemporaryActionHolder. Save and
 * Load keep the link to the seller, which Process needs when the order completes.
 */
#include "Game/EntityTrading/BuyTemporaryActionOrderCallback.h"

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/TemporaryActionHolder.h"
#include "Game/EntityTrading/Commodities/CommodityTemporaryAction.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/EntityTrading/KeyedBlocks.h"
#include "engine/entity/Entity.h"

namespace Game::Trading {

bool BuyTemporaryActionOrderCallback::Process(Commodity* commodity) {
    const CommodityTemporaryAction* action = CommodityTemporaryAction::Cast(commodity);
    if (!action) {
        DeliveryError("Can't process purchase temporary_action trade order. Commodity temporary_action expected but " +
                      KindNameOf(commodity) + " found.");
        return false;
    }
    xEntity::eEntity* seller = m_seller.Get();
    if (!seller) {
        DeliveryError("Can not apply temporary_action commodity because seller entity is NULL. Please call some programmer");
        return false;
    }
    TemporaryActionHolder* holder = TemporaryActionHolder::FromEntity(seller);
    // The holder is created on the first purchase; later ones find it above and add to it.
    if (!holder) holder = dynamic_cast<TemporaryActionHolder*>(seller->ExtenderCreate(TemporaryActionHolder::NAME));
    if (!holder) return true;
    holder->AddAction(action->GetAction(), action->GetWorkTime(), action->GetStartCount());
    return true;
}

// A seller that no longer resolves is left out of the saved form. Load then meets no such key and
// leaves the link untouched.
void BuyTemporaryActionOrderCallback::Save(xIo::xSdl::eWriter& writer) const {
    if (m_seller.Get()) Utility::StoreEntityId(writer, "seller", m_seller.Get());
}

void BuyTemporaryActionOrderCallback::Load(xIo::xSdl::eReader& reader) {
    ForEachKeyedBlock(reader, [&](const std::string& key) {
        if (key == "seller") Utility::ReadEntityLink(reader, m_seller);
    });
}

}  // namespace Game::Trading
