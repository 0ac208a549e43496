#pragma once
// What every reward flag offers (explore and fear flags, order flags): the kind and order of a
// kingdom, placing and removing orders under the money rule, and the new-day step. A flag class
// derives from Flag and from xEntity::eExtender.
//
// The money rule: a new order takes its whole prize from the kingdom's gold at once; raising an
// order takes only the difference; lowering, and anything past the gold held, is refused and
// changes nothing. No path gives money back.
//
// The displayed prize is the current player's own prize on the flag (0 without an order); the
// interface shows it and nothing pays from it.
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/Order.h"
#include "engine/core/Eventable.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class Kingdom;
}

namespace Game::Flags {

class Flag : public eEventable {
public:
    // Subscribes to the new day (7000178) and the start of play (7000077).
    Flag();
    Flag(const Flag& other);
    Flag& operator=(const Flag&) = delete;
    ~Flag() override;

    void HandleEvent(const eEvent& event) override;

    virtual FlagKind Kind(const Kingdom& kingdom) const = 0;
    virtual xEntity::eEntity* Owner() const = 0;
    // The prize of the kingdom's order, -1 without one.
    virtual float GetPrize(const Kingdom& kingdom) const = 0;
    // Places or raises the kingdom's order; false, nothing changed, when refused.
    virtual bool PlaceOrder(Kingdom& kingdom, const OrderInfo& info, bool& isNew) = 0;
    // The base clears the displayed prize when the kingdom is the current player's.
    virtual void RemoveOrder(const Kingdom& kingdom);
    virtual Utility::EntitySmartVector* Heroes(const Kingdom& kingdom) = 0;
    virtual Order* GetOrder(const Kingdom& kingdom) = 0;
    virtual const Order* GetOrder(const Kingdom& kingdom) const = 0;
    virtual void OnNewDay(int /*day*/) {}

    float DisplayedPrize() const { return m_displayedPrize; }
    void SetDisplayedPrize(float prize) { m_displayedPrize = prize; }
    void AddDisplayedPrize(float change) { m_displayedPrize += change; }

protected:
    // The money rule: takes the prize (or the raise over the present order) from the kingdom's
    // gold; false, nothing taken, for a lowering, a prize past the gold, or one not finite.
    static bool ChargeOrder(Kingdom& kingdom, const Order* present, float prize, bool& isNew);
    // Whether the event is this flag's peer's: events go to every scene of the process.
    bool OfCurrentWorld() const;

private:
    void Subscribe(bool on);

    float m_displayedPrize = 0.0f;
};

}  // namespace Game::Flags
