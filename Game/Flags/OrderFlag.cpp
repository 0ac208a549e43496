/*
 * Holds the orders kingdoms place on one target and settles when they are paid and ended. The
 * relation of a kingdom to the target picks its list in ListOf: an enemy's order is an attack
 * order, another's a protect order. PlaceOrder charges the kingdom and adds or renews its order;
 * OnNewDay and PayOutProtectOrders pay the protect orders, PayOutOnDeath the attack orders. Along
 * with the lists the code keeps the markers of the target's FlagView and sends the events that
 * observers follow. OnNotify ties this to the target's spawn, death and change of fatherland.
 */
#include "Game/Flags/OrderFlag.h"

#include <algorithm>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/DeathNotifyCodes.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/PrizeTakers.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/RequireFatherland.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Flags {

namespace {

constexpr const char* SOURCE = "Nationality/EntityNationality";

// Kingdoms are matched by name alone; the other parts of the descriptor play no role.
bool SameKingdom(const Order& order, const KingdomDescriptor& kingdom) { return order.info.descriptor.GetName() == kingdom.GetName(); }

// The return type follows the list: a const list gives a const pointer. The pointer leads into the
// vector, so it holds only until the next insertion or erasure there.
template <class List>
auto FindIn(List& list, const KingdomDescriptor& kingdom) -> decltype(&list[0]) {
    for (auto& order : list)
        if (SameKingdom(order, kingdom)) return &order;
    return nullptr;
}

void StoreList(xIo::xSdl::eWriter& writer, const char* block, const char* item, const std::vector<Order>& list) {
    // The block is written even when the list is empty.
    writer.begb(block);
    for (const Order& order : list) {
        writer.begb(item);
        order.Save(writer);
        writer.endbl();
    }
    writer.endbl();
}

// Reads one saved list of orders and appends them to `orders`, or only checks the list when
// `orders` is null (the orders' heroes are then not looked up). A list holds one order per
// kingdom: a second order of a kingdom, or more orders than a mission has kingdoms, is an error of
// the file.
void ReadList(xIo::xSdl::eReader& reader, const char* item, std::vector<Order>* orders) {
    // Names seen in this one list; the attack and the protect list are checked apart from each
    // other.
    std::vector<eTag> kingdoms;
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        Utility::SdlBlockCursor cursor(it);
        if (!cursor.AcceptItem(item)) return;
        Order order;
        if (orders) {
            order.Load(reader);
        } else {
            reader.Walk([&](xIo::xSdl::eReaderIterator& part) {
                if (Utility::SdlBlockCursor(part).Accept("info")) order.info.Load(reader);
            });
        }
        const eTag kingdom = order.info.descriptor.GetName();
        if (std::find(kingdoms.begin(), kingdoms.end(), kingdom) != kingdoms.end())
            reader.Fail(format("a second %1% of the kingdom \"%2%\": a flag holds one order per kingdom", item, kingdom.str()).str());
        // Tested before the name is added: with a limit of N, the Nth order finds N - 1 names and
        // passes, while one more finds N and fails.
        if (kingdoms.size() >= static_cast<size_t>(Kingdoms::MAX_KINGDOMS))
            reader.Fail(format("more than %1% orders in one list: a flag holds one order per kingdom", Kingdoms::MAX_KINGDOMS).str());
        kingdoms.push_back(kingdom);
        if (orders) orders->push_back(order);
    });
}

}  // namespace

OrderFlag* FindOrderFlag(const xEntity::eEntity* entity) { return FindExtender<OrderFlag>(entity); }

OrderFlag::OrderFlag() {
    m_attackOrders.reserve(ORDERS_RESERVE);
    m_protectOrders.reserve(ORDERS_RESERVE);
}

std::vector<Order>* OrderFlag::ListOf(const KingdomDescriptor& kingdom, FlagKind& kind) {
    int relation = Diplomacy::NEUTRAL;
    // The kind is set on both paths, so callers may read it after a null result too. A neutral
    // kingdom gets the protect list, since only ENEMY leads to attack.
    if (!RelationTo(kingdom, Owner(), relation)) {
        kind = KIND_NONE;
        return nullptr;
    }
    kind = relation == Diplomacy::ENEMY ? KIND_ATTACK : KIND_PROTECT;
    return kind == KIND_ATTACK ? &m_attackOrders : &m_protectOrders;
}

FlagKind OrderFlag::Kind(const Kingdom& kingdom) const {
    int relation = Diplomacy::NEUTRAL;
    // Unlike ListOf, a kingdom without a relation to the target yields KIND_PROTECT here and not
    // KIND_NONE.
    return RelationTo(kingdom.GetDescriptor(), Owner(), relation) && relation == Diplomacy::ENEMY ? KIND_ATTACK : KIND_PROTECT;
}

Order* OrderFlag::GetOrder(const Kingdom& kingdom) {
    FlagKind kind = KIND_NONE;
    std::vector<Order>* list = ListOf(kingdom.GetDescriptor(), kind);
    // The order lies inside the list, so the pointer must not be kept across PlaceOrder,
    // RemoveOrder or a payout.
    return list ? FindIn(*list, kingdom.GetDescriptor()) : nullptr;
}

// Borrows the search of the other overload; that search changes nothing, and the result becomes
// const again on return.
const Order* OrderFlag::GetOrder(const Kingdom& kingdom) const { return const_cast<OrderFlag*>(this)->GetOrder(kingdom); }

float OrderFlag::GetPrize(const Kingdom& kingdom) const {
    const Order* order = GetOrder(kingdom);
    // -1 means no order, which keeps it apart from 0, the prize of an order that has been paid
    // out.
    return order ? order->info.prize : -1.0f;
}

Utility::EntitySmartVector* OrderFlag::Heroes(const Kingdom& kingdom) {
    Order* order = GetOrder(kingdom);
    // The list belongs to the order and goes with it.
    return order ? &order->heroes : nullptr;
}

bool OrderFlag::PlaceOrder(Kingdom& kingdom, const OrderInfo& info, bool& isNew) {
    // Asked before the order is added, as HasOrders would be true afterwards and the first order
    // could not be told from later ones.
    if (!HasOrders()) SendFlagEvent(EV_ORDER_FLAG_ATTACHED, new FlagEntityEventData(Owner()));
    FlagKind kind = KIND_NONE;
    std::vector<Order>* list = ListOf(kingdom.GetDescriptor(), kind);
    // A target without a relation has no list for the order: refused before any money moves.
    if (!list) return false;
    Order* present = FindIn(*list, kingdom.GetDescriptor());
    // Passing the present order, or null, lets the charge tell a renewal from a first order. When
    // it returns false, the lists and the markers stay as they were.
    if (!ChargeOrder(kingdom, present, info.prize, isNew)) return false;
    if (present) {
        // Only the terms are replaced: heroes who already took the order stay on it, and its
        // marker is already there.
        present->info = info;
    } else {
        list->emplace_back(info);
        // Taken after the insertion, because emplace_back may move the vector's elements.
        present = &list->back();
        if (FlagView* view = FindFlagView(Owner())) view->AddEmote(kingdom.GetDescriptor(), kind);
    }
    UpdateEntryActive(kingdom.GetDescriptor(), present, kind, Owner());
    return true;
}

void OrderFlag::EndOrder(std::vector<Order>& list, std::size_t index, FlagKind kind) {
    // A copy, not a reference: the erase below destroys or overwrites the order that holds this
    // descriptor, while the event still needs it.
    const KingdomDescriptor kingdom = list[index].info.descriptor;
    if (FlagView* view = FindFlagView(Owner())) view->RemoveEmote(kingdom, kind);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    // Sent after the erase, so a handler that looks at the flag no longer finds the order. The
    // same holds for HasOrders below, which must count without it.
    SendFlagEvent(EV_ORDER_REMOVED, new OrderRemovedEventData(kingdom, Owner()));
    if (!HasOrders()) SendFlagEvent(EV_ORDER_FLAG_EMPTIED, new FlagEntityEventData(Owner()));
}

void OrderFlag::RemoveOrder(const Kingdom& kingdom) {
    Flag::RemoveOrder(kingdom);
    FlagKind kind = KIND_NONE;
    // The list is picked by the relation as it stands now, not as it was when the order was
    // placed.
    std::vector<Order>* list = ListOf(kingdom.GetDescriptor(), kind);
    if (!list) {
        xConsole::eWriter(3) << "Удаление приказа неизвестного королевства!" << xConsole::endl;
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        if (SameKingdom((*list)[i], kingdom.GetDescriptor())) {
            EndOrder(*list, i, kind);
            return;
        }
    // Reached when the kingdom has no order in that list; the removal is announced all the same,
    // without touching a marker.
    SendFlagEvent(EV_ORDER_REMOVED, new OrderRemovedEventData(kingdom.GetDescriptor(), Owner()));
    if (!HasOrders()) SendFlagEvent(EV_ORDER_FLAG_EMPTIED, new FlagEntityEventData(Owner()));
}

// Turns a missing fatherland and a kingdom unknown to diplomacy alike into false. Both protect
// payouts stop at the first false, leaving that order and those after it unpaid and in the list.
bool OrderFlag::PayingRelation(const Order& order, int& relation) const {
    const KingdomDescriptor* fatherland = RequireFatherland(Owner(), SOURCE, __LINE__);
    if (!fatherland) return false;
    try {
        relation = Diplomacy::GetRelation(order.info.descriptor, *fatherland).value;
        return true;
    } catch (const Diplomacy::EKingdomNotFound&) {
        return false;
    }
}

void OrderFlag::OnNewDay(int) {
    // Every order present at the start is visited once; ended ones are erased behind the walk.
    std::size_t i = 0;
    // The count is fixed up front, so orders appended by event handlers during the walk do not
    // lengthen it. The second bound guards the index should the list shrink.
    const std::size_t count = m_protectOrders.size();
    for (std::size_t visited = 0; visited < count && i < m_protectOrders.size(); ++visited) {
        Order& order = m_protectOrders[i];
        int relation = Diplomacy::NEUTRAL;
        if (!PayingRelation(order, relation)) return;
        // Fewer than one day counts as one: that avoids a division by zero, and the order pays its
        // whole remaining prize and ends on this visit.
        const int days = order.info.days < 1 ? 1 : order.info.days;
        const float share = order.info.prize / static_cast<float>(days);
        // The prize shrinks only when the payment succeeds. A prize of 100 over 2 days pays 50,
        // then 50 / 1 = 50. If the first day pays nobody, 100 stays with 1 day left, and the
        // second day's share is 100.
        if (PayPrizeTakers(Owner(), relation, share)) order.info.prize -= share;
        order.info.days = days - 1;
        SendOrderChanged(order);
        if (order.info.days <= 0) {
            // The reference to the order is dead after this call. The index stays put, because the
            // next order has moved into this place.
            EndOrder(m_protectOrders, i, KIND_PROTECT);
            SendFlagEvent(EV_PROTECT_FINISHED, new FlagEntityEventData(Owner()));
        } else {
            ++i;
        }
    }
}

void OrderFlag::PayOutProtectOrders() {
    const std::size_t count = m_protectOrders.size();
    for (std::size_t visited = 0; visited < count && !m_protectOrders.empty(); ++visited) {
        // Each round ends the front order, so the next one is always at index 0.
        Order& order = m_protectOrders.front();
        int relation = Diplomacy::NEUTRAL;
        if (!PayingRelation(order, relation)) return;
        PayPrizeTakers(Owner(), relation, order.info.prize);
        // Set to zero before the change is announced, so listeners do not see money that is
        // already paid.
        order.info.prize = 0.0f;
        SendOrderChanged(order);
        // As in the daily payout, the order is gone from here on; only the target is used for the
        // last event.
        EndOrder(m_protectOrders, 0, KIND_PROTECT);
        SendFlagEvent(EV_PROTECT_FINISHED, new FlagEntityEventData(Owner()));
    }
}

void OrderFlag::PayOutOnDeath() {
    xEntity::eEntity* target = Owner();
    if (!m_attackOrders.empty()) {
        float sum = 0.0f;
        // The prizes of all attacking kingdoms go into one pot: orders of 100 and 50 give 150 to
        // split, whichever kingdom a taker serves.
        for (const Order& order : m_attackOrders) sum += order.info.prize;
        std::vector<xEntity::eEntity*> takers;
        CollectPrizeTakers(target, Diplomacy::ENEMY, takers);
        // With nobody to pay, the prizes are not handed out and the target's treasures are not
        // taken, but the orders are still cleared below.
        if (!takers.empty()) {
            float amount = sum;
            // A tower guard adds no treasures; its takers share the prizes alone.
            if (!EntityClasses::IsTowerGuard(target)) amount += TakeTreasuresOnDeath(target) + TakeBuildingTreasuresOnDeath(target);
            SplitAmongTakers(takers, amount);
        }
    }
    FlagView* view = FindFlagView(target);
    // Protect orders are dropped here without payment. Since both lists end up empty, a second
    // death notification for the same target finds no prize to pay again.
    for (auto [list, kind] : {std::pair{&m_attackOrders, KIND_ATTACK}, std::pair{&m_protectOrders, KIND_PROTECT}}) {
        if (view && view->HasKind(kind))
            for (const Order& order : *list) view->RemoveEmote(order.info.descriptor, kind);
        list->clear();
    }
}

void OrderFlag::OnFatherlandChanged(const KingdomDescriptor& oldKingdom, const KingdomDescriptor& newKingdom) {
    try {
        // Orders are dropped only when the old and the new kingdom are enemies; otherwise, or if
        // diplomacy does not know one of them, both lists stay unchanged.
        if (Diplomacy::GetRelation(oldKingdom, newKingdom).value != Diplomacy::ENEMY) return;
    } catch (const Diplomacy::EKingdomNotFound&) {
        return;
    }
    FlagView* view = FindFlagView(Owner());
    // A list has at most one order per kingdom, so the search may stop at the first match and need
    // not correct the index after the erase.
    auto drop = [&](std::vector<Order>& list, const KingdomDescriptor& kingdom, FlagKind kind) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (SameKingdom(list[i], kingdom)) {
                if (view && view->HasKind(kind)) view->RemoveEmote(kingdom, kind);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    };
    // If a target passes from red to its enemy blue, blue's attack order would now aim at its own
    // side and red's protect order would guard an enemy, so these two go. Orders of other kingdoms
    // stay where they are.
    drop(m_attackOrders, newKingdom, KIND_ATTACK);
    drop(m_protectOrders, oldKingdom, KIND_PROTECT);
}

void OrderFlag::RebuildView() {
    for (auto [list, kind] : {std::pair{&m_attackOrders, KIND_ATTACK}, std::pair{&m_protectOrders, KIND_PROTECT}}) {
        std::vector<KingdomDescriptor> kingdoms;
        for (const Order& order : *list)
            if (!order.info.descriptor.GetName().str().empty()) kingdoms.push_back(order.info.descriptor);
        // Called for both kinds even when no kingdom is left, so the view is also told of an empty
        // set.
        SetViewKingdoms(kingdoms, Owner(), kind);
    }
}

void OrderFlag::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Spawn::ID);
            Notify(DeathNotifyCodes::KILLED);
            Notify(DeathNotifyCodes::DIE);
            Notify(EntityNationality::NC_FATHERLAND_CHANGING);
            break;
        case xEntity::NC_AfterAttach::ID:
            // An entity that is still raw is not announced here; its flag announces itself when
            // PlaceOrder takes the first order.
            if (Owner() && !Owner()->Raw()) SendFlagEvent(EV_ORDER_FLAG_ATTACHED, new FlagEntityEventData(Owner()));
            break;
        // Loading and copying from a prototype fill the lists without adding markers, so the
        // markers are made from the lists at spawn.
        case xEntity::NC_Spawn::ID: RebuildView(); break;
        case DeathNotifyCodes::DIE:
        case DeathNotifyCodes::KILLED:
            PayOutOnDeath();
            // PayOutOnDeath clears the lists without sending events, so the observer learns only
            // from this one that the flag is out of use.
            SendFlagEvent(EV_ORDER_FLAG_EMPTIED, new FlagEntityEventData(Owner()));
            break;
        case EntityNationality::NC_FATHERLAND_CHANGING:
            if (const auto* change = dynamic_cast<const FatherlandChangeNotify*>(&notify))
                OnFatherlandChanged(change->oldFatherland, change->newFatherland);
            break;
        default: break;
    }
}

void OrderFlag::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    // Both lists are written whole and are not compared with the prototype's.
    StoreList(writer, "attackorders", "attackorder", m_attackOrders);
    StoreList(writer, "protectorders", "protectorder", m_protectOrders);
}

void OrderFlag::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("attackorders"))
        ReadList(it.reader, "attackorder", &m_attackOrders);
    else if (cursor.Accept("protectorders"))
        ReadList(it.reader, "protectorder", &m_protectOrders);
    // The base class sees each item, including the two blocks read here.
    xEntity::eExtender::LoadIt(it);
}

// Being static and passing null for the lists, the check runs the same rules as a load without
// needing a flag object or changing one.
void OrderFlag::CheckSavedBlock(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        Utility::SdlBlockCursor cursor(it);
        if (cursor.Accept("attackorders"))
            ReadList(reader, "attackorder", nullptr);
        else if (cursor.Accept("protectorders"))
            ReadList(reader, "protectorder", nullptr);
    });
}

void OrderFlag::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const OrderFlag* source = Utility::PrototypeAs<OrderFlag>(prototype);
    // Nothing is copied when the prototype is not an order flag or is this very object.
    if (!source || source == this) return;
    // The orders are copied by value with their terms and heroes, so later changes to the instance
    // leave the prototype's lists alone.
    m_attackOrders = source->m_attackOrders;
    m_protectOrders = source->m_protectOrders;
}

}  // namespace Game::Flags
