/*
 * Paces repeated work on the quant clock, in milliseconds. A due time of 0 marks a timer not yet
 * started: its first poll fires at once and sets a random phase within the period.
 */
#include "Game/AI/QuantTimer.h"

#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"

namespace Game::AI {
namespace {

// trunc(seconds * 1000) as the clock's unsigned milliseconds (truncation toward zero).
uint32_t Milliseconds(float seconds) { return static_cast<uint32_t>(static_cast<int64_t>(seconds * 1000.0f)); }

}  // namespace

void QuantTimer::Start(float period, bool random) {
    const float seconds = random ? period * xRnd::randomizer->Fraction() : period;
    m_due = eQuantImpl::current + Milliseconds(seconds);
}

bool QuantTimer::Elapsed(float period) {
    if (m_due == 0) {
        Start(period, true);
        return true;
    }
    if (eQuantImpl::current < m_due) return false;
    // Counts from the old due time, so late polls do not shift the rhythm: due 1000, period 0.5,
    // polled at 1030, next due 1500.
    m_due += Milliseconds(period);
    return true;
}

}  // namespace Game::AI
