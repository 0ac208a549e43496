/*
 * Compares a stored due moment with the game clock, so a running timer needs no update per quant.
 */
#include "engine/core/QuantTimer.h"

#include "engine/core/QuantClock.h"

void eQuantTimer::Start(float seconds) {
    // At clock 2000, 1.5 seconds gives 3500.
    m_due = eQuantImpl::current + static_cast<uint32_t>(static_cast<int64_t>(seconds * 1000.0f));
}

bool eQuantTimer::Expired() const { return m_due != 0 && eQuantImpl::current >= m_due; }

uint32_t eQuantTimer::Left() const {
    if (m_due == 0 || eQuantImpl::current >= m_due) return 0;
    return m_due - eQuantImpl::current;
}
