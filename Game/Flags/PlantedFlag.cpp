/*
 * Keeps the one order of a planted flag and carries it from payment to removal. Every per-kingdom
 * method first compares the asking kingdom's name with the one stored in the order, so a kingdom
 * that does not hold the flag gets -1 or null. Placing an order charges first and writes
 * afterwards; removing the holder's order ends in Withdraw, which deletes the entity itself.
 * Loading fills the same order back in, and the spawn notice then puts up its marker.
 */
#include "Game/Flags/PlantedFlag.h"

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/Kingdoms/Kingdom.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Flags {

bool PlantedFlag::Holds(const Kingdom& kingdom) const { return m_order.info.descriptor.GetName() == kingdom.GetName(); }

float PlantedFlag::GetPrize(const Kingdom& kingdom) const { return Holds(kingdom) ? m_order.info.prize : -1.0f; }

Utility::EntitySmartVector* PlantedFlag::Heroes(const Kingdom& kingdom) { return Holds(kingdom) ? &m_order.heroes : nullptr; }

Order* PlantedFlag::GetOrder(const Kingdom& kingdom) { return Holds(kingdom) ? &m_order : nullptr; }

const Order* PlantedFlag::GetOrder(const Kingdom& kingdom) const { return Holds(kingdom) ? &m_order : nullptr; }

bool PlantedFlag::PlaceOrder(Kingdom& kingdom, const OrderInfo& info, bool& isNew) {
    // GetOrder is null for a kingdom that does not hold the flag, so ChargeOrder is given no
    // earlier order to set against the price.
    if (!ChargeOrder(kingdom, GetOrder(kingdom), info.prize, isNew)) return false;
    if (isNew)
        if (FlagView* view = GetFlagView(Owner())) view->AddEmote(kingdom.GetDescriptor(), m_kind);
    // Only the info is replaced, and only once the charge has succeeded; the heroes already in the
    // order stay.
    m_order.info = info;
    UpdateEntryActive(kingdom.GetDescriptor(), &m_order, m_kind, Owner());
    return true;
}

void PlantedFlag::RemoveOrder(const Kingdom& kingdom) {
    // The base step runs for any kingdom, even one that does not hold this flag.
    Flag::RemoveOrder(kingdom);
    if (!Holds(kingdom)) return;
    if (FlagView* view = GetFlagView(Owner())) view->RemoveEmote(kingdom.GetDescriptor(), m_kind);
    Withdraw();
}

void PlantedFlag::Withdraw() {
    if (m_withdrawn) return;
    // Set before the events go out, so that a handler calling back into Withdraw returns at once
    // instead of sending them twice.
    m_withdrawn = true;
    xEntity::eEntity* owner = Owner();
    SendFlagEvent(EV_ORDER_REMOVED, new OrderRemovedEventData(m_order.info.descriptor, owner));
    SendFlagEvent(m_goneEvent, new FlagEntityEventData(owner));
    DeleteEntity(owner);
}

void PlantedFlag::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Spawn::ID);
            break;
        case xEntity::NC_AfterAttach::ID:
            if (Owner() && !Owner()->Raw()) SendFlagEvent(m_attachedEvent, new FlagEntityEventData(Owner()));
            break;
        case xEntity::NC_Spawn::ID:
            // Markers are not saved: a loaded flag shows its kingdom's again.
            if (!m_order.info.descriptor.GetName().str().empty()) AddEmoteToFlagView(m_order.info.descriptor, Owner(), m_kind);
            break;
        default: break;
    }
}

void PlantedFlag::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer.begb("order");
    m_order.Save(writer);
    writer.endbl();
    StoreMore(writer);
}

void PlantedFlag::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("order")) {
        // Loaded into a fresh order, so that nothing of the present one survives where the block
        // leaves a key out.
        Order loaded;
        loaded.Load(it.reader);
        m_order = loaded;
    } else {
        LoadMore(it);
    }
    xEntity::eExtender::LoadIt(it);
}

void PlantedFlag::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* source = dynamic_cast<const PlantedFlag*>(prototype);
    // A null prototype or one of another type leaves the order as it is.
    if (!source || source == this) return;
    m_order = source->m_order;
}

}  // namespace Game::Flags
