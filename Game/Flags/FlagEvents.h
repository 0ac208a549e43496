/*
 * Pairs the event numbers of the flags with the payload classes that travel with them. A sender
 * creates the payload, passes it with its number to SendFlagEvent, and a receiver chooses the
 * payload class by that number. Kingdoms are held by value, while entities and orders are bare
 * pointers that the payloads neither own nor keep alive.
 */
#pragma once
// The game events of the reward flags and their payloads.
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/EventData.h"

namespace xEntity {
class eEntity;
}

namespace Game::Flags {

// A declaration is enough, because the payload below stores only a pointer to the order.
class Order;

// ExploreFlag and FearFlag pass their attached and gone numbers to the PlantedFlag constructor, so
// each pair must stay with its own flag class.
constexpr int EV_FEAR_FLAG_ATTACHED = 7000380;
constexpr int EV_FEAR_FLAG_GONE = 7000381;
constexpr int EV_ORDER_FLAG_ATTACHED = 7000383;
constexpr int EV_ORDER_FLAG_EMPTIED = 7000384;
constexpr int EV_EXPLORE_FLAG_ATTACHED = 7000386;
constexpr int EV_EXPLORE_FLAG_GONE = 7000387;
constexpr int EV_ORDER_PLACED = 7000389;
constexpr int EV_ORDER_REMOVED = 7000390;
constexpr int EV_ORDER_CHANGED = 7000392;
constexpr int EV_PROTECT_FINISHED = 7000393;
constexpr int EV_VIEW_ENTRY_ACTIVE = 7000529;

// {entity}: 7000380, 7000381, 7000383, 7000384, 7000386, 7000387, 7000393.
class FlagEntityEventData : public eEventData {
public:
    explicit FlagEntityEventData(xEntity::eEntity* e) : entity(e) {}
    // The text is written by hand, so renaming the class or its namespace does not change it.
    const char* ClassName() const override { return "class Game::Flags::FlagEntityEventData"; }
    xEntity::eEntity* entity;
};

// 7000389: {paying kingdom, flag owner, is-new}.
class OrderPlacedEventData : public eEventData {
public:
    // PlaceOrderWithPrize fills isNew from Flag::PlaceOrder and sends this only after the order
    // was accepted.
    OrderPlacedEventData(const KingdomDescriptor& k, xEntity::eEntity* e, bool n) : kingdom(k), entity(e), isNew(n) {}
    const char* ClassName() const override { return "class Game::Flags::OrderPlacedEventData"; }
    KingdomDescriptor kingdom;
    xEntity::eEntity* entity;
    bool isNew;
};

// 7000390: {removing kingdom, flag owner}.
class OrderRemovedEventData : public eEventData {
public:
    OrderRemovedEventData(const KingdomDescriptor& k, xEntity::eEntity* e) : kingdom(k), entity(e) {}
    const char* ClassName() const override { return "class Game::Flags::OrderRemovedEventData"; }
    KingdomDescriptor kingdom;
    xEntity::eEntity* entity;
};

// 7000392: {order}; the order lives for the delivery only.
class OrderChangedEventData : public eEventData {
public:
    // The order is not copied, so a receiver that needs its values after the delivery must copy
    // them itself.
    explicit OrderChangedEventData(const Order* o) : order(o) {}
    const char* ClassName() const override { return "class Game::Flags::OrderChangedEventData"; }
    const Order* order;
};

// 7000529: {new state, flagged entity}.
class ViewEntryActiveEventData : public eEventData {
public:
    // The entity is the flagged one, so a receiver has to find the view from it.
    ViewEntryActiveEventData(bool a, xEntity::eEntity* e) : active(a), entity(e) {}
    const char* ClassName() const override { return "class Game::Flags::ViewEntryActiveEventData"; }
    bool active;
    xEntity::eEntity* entity;
};

// Sends an event with a payload.
void SendFlagEvent(int id, eEventData* data);

}  // namespace Game::Flags
