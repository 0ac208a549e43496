/*
 * Keeps a due moment on the game clock. Start sets it from the current moment and Elapsed moves it
 * on from the last one; both go through Advance, which leaves the timer stopped when the period is
 * refused.
 */
#include "Game/EntityExtenders/QuantTimer.h"

#include "Game/Utility/TimerPeriod.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

bool QuantTimer::Advance(uint32_t from, float seconds) {
    uint32_t due = 0;
    if (!Utility::TimerDue(from, seconds, m_name, m_refused, due)) {
        m_refused = true;
        m_due = 0;
        return false;
    }
    m_refused = false;
    m_due = due;
    return true;
}

bool QuantTimer::Start(float period, bool random) {
    // The whole period is checked before the draw: a refused period draws nothing, and a part of a
    // good one is good.
    if (!Advance(eQuantImpl::current, period)) return false;
    if (random) Advance(eQuantImpl::current, period * xRnd::randomizer->Fraction());
    return true;
}

bool QuantTimer::Elapsed(float period) {
    if (m_due == 0) return Start(period, true);
    if (eQuantImpl::current < m_due) return false;
    // Counts from the old due moment, not from now. Due at 1000 with period 0.5 and the clock at
    // 2300, three calls answer true (1500, 2000, 2500) and the fourth false.
    return Advance(m_due, period);
}

void StoreQuantTimer(xIo::xSdl::eWriter& writer, const char* key, const QuantTimer& timer) {
    if (timer.Started()) writer[key] << timer.Due() << xIo::xSdl::endl;
}

void ReadQuantTimer(xIo::xSdl::eReader& reader, QuantTimer& timer) {
    uint32_t due = 0;
    reader >> due;
    timer.SetDue(due);
}

}  // namespace Game::AI
