/*
 * A script wait is kept as one absolute moment on the millisecond clock, so nothing is counted
 * down: the queries compare that moment with the clock, and it is all that gets saved.
 */
#include "Game/QuestManagement/QuestTimer.h"

#include <cmath>

#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xScript {

float eQuantTimer::Remaining() const {
    const uint32_t now = eQuantImpl::current;
    return now < m_due ? static_cast<float>(m_due - now) * 0.001f : 0.0f;
}

void eQuantTimer::Set(float seconds) {
    if (seconds == 0.0f) {
        m_due = 0;
        return;
    }
    // A wait a script computed badly (not a number, or past the clock's end) is no wait at all.
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    // The last bound keeps the sum below within 32 bits: at clock 4294967000 just 295 ms are left,
    // so a wait of one second clears the timer.
    if (!std::isfinite(ms) || ms < 0.0 || ms > 4294967295.0 - eQuantImpl::current) {
        m_due = 0;
        return;
    }
    // Set(1.5f) at 2000 gives 3500.
    m_due = eQuantImpl::current + static_cast<uint32_t>(ms);
}

bool eQuantTimer::Elapsed() const { return eQuantImpl::current >= m_due; }

void eQuantTimer::Store(xIo::xSdl::eWriter& writer) const {
    if (m_due != 0) writer["due"] << static_cast<unsigned int>(m_due) << xIo::xSdl::endl;
}

void eQuantTimer::Load(xIo::xSdl::eReader& reader) {
    // An unset timer stores nothing, so empty input must leave it cleared.
    m_due = 0;
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN || reader.EnterBlock() != "due") reader.Fail("a timer holds {due <ms>} only");
        unsigned due = 0;
        reader >> due;
        m_due = due;
        reader.endb();
    }
}

}  // namespace xScript
