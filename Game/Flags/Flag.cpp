/*
 * Keeps what all flags share: the subscriptions, the displayed prize and the charging of orders.
 * On a new day HandleEvent calls OnNewDay before it reads the prize, so the display already
 * reflects the day step.
 */
#include "Game/Flags/Flag.h"

#include <cmath>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"

namespace Game::Flags {

namespace {

constexpr int EV_PLAY_STARTED = 7000077;

Kingdom* CurrentKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

}  // namespace

Flag::Flag() { Subscribe(true); }

// The event base starts fresh and the copy subscribes for itself, matching the unsubscribing in
// its own destructor.
Flag::Flag(const Flag& other) : eEventable(), m_displayedPrize(other.m_displayedPrize) { Subscribe(true); }

Flag::~Flag() { Subscribe(false); }

void Flag::Subscribe(bool on) {
    SetHandler(DaysCounter::EV_NEW_DAY, on);
    SetHandler(EV_PLAY_STARTED, on);
}

bool Flag::OfCurrentWorld() const {
    const xEntity::eEntity* owner = Owner();
    return owner && !owner->Raw() && owner->World() == xEntity::eWorld::Current();
}

void Flag::HandleEvent(const eEvent& event) {
    if (event.Id() != DaysCounter::EV_NEW_DAY && event.Id() != EV_PLAY_STARTED) return;
    if (!OfCurrentWorld()) return;
    if (event.Id() == DaysCounter::EV_NEW_DAY)
        if (const auto* day = event.DataAs<NewDayEventData>()) OnNewDay(day->days);
    if (const Kingdom* current = CurrentKingdom()) {
        // GetPrize gives -1 when the kingdom has no order, which is displayed as 0.
        const float prize = GetPrize(*current);
        m_displayedPrize = prize < 0.0f ? 0.0f : prize;
    }
}

void Flag::RemoveOrder(const Kingdom& kingdom) {
    const Kingdom* current = CurrentKingdom();
    if (current && current->GetName() == kingdom.GetName()) m_displayedPrize = 0.0f;
}

bool Flag::ChargeOrder(Kingdom& kingdom, const Order* present, float prize, bool& isNew) {
    // NaN has to be refused here: it compares false with everything, so it would slip through the
    // cost test below and spoil the treasury.
    if (!std::isfinite(prize) || prize < 0.0f) return false;
    const float gold = kingdom.Get(TreasureKeeper::MONEY);
    isNew = present == nullptr;
    // Raising 100 to 150 costs 50, lowering it to 80 gives -20 and is refused, and repeating 100
    // costs 0 and is accepted.
    const float cost = present ? prize - present->info.prize : prize;
    if (cost < 0.0f || cost > gold) return false;
    kingdom.AddTreasure(TreasureKeeper::MONEY, -cost);
    return true;
}

}  // namespace Game::Flags
