/*
 * Measures whole milliseconds between calls and carries the remainder, so rounding losses do not
 * build up.
 */
#include "engine/app/FrameClock.h"

#include <cmath>

namespace xApp {

uint32_t eRealFrameClock::NextFrame() {
    const eHRTimeImpl::eTicks now = eHRTimeImpl::Current();
    if (!m_started) {
        m_started = true;
        m_last = now;
        return 0;
    }
    const double ms = eHRTimeImpl::ToMs(eHRTimeImpl::Difference(now, m_last)) + m_carry;
    m_last = now;
    // Two frames of 16.6 ms give 16 with 0.6 carried, then 17 with 0.2 carried.
    const double whole = std::floor(ms);
    m_carry = ms - whole;
    return whole >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(whole);
}

}  // namespace xApp
