/*
 * Keeps a due moment in milliseconds on the game clock and compares it with the current one by a
 * signed difference: with a due of 5 and a clock of 4294967290 the difference is -11, so 0.011
 * seconds remain. Nothing counts down; each query reads the clock anew.
 */
#include "engine/script/Timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xScript {

namespace {
// Milliseconds from the due moment to now, signed, so that the clock's wrap does not matter.
int32_t Late(uint32_t due) { return static_cast<int32_t>(eQuantImpl::current - due); }
}  // namespace

float eGameTimer::Remaining() const {
    if (!m_set || Late(m_due) >= 0) return 0.0f;
    return static_cast<float>(-Late(m_due)) / 1000.0f;
}

void eGameTimer::Set(float seconds) {
    // Written as a negation so that NaN, which fails the comparison, also clears the timer.
    if (!(seconds > 0.0f)) {
        m_set = false;
        m_due = 0;
        return;
    }
    // The cap is the furthest moment the signed difference still reads as future; 0.0005 seconds
    // floors to 0 ms, which is set and due at once.
    const double ms = std::min(std::floor(static_cast<double>(seconds) * 1000.0), 2147483647.0);
    m_set = true;
    m_due = eQuantImpl::current + static_cast<uint32_t>(ms);
}

bool eGameTimer::Elapsed() const { return m_set && Late(m_due) >= 0; }

void eGameTimer::Store(xIo::xSdl::eWriter& writer) const {
    if (m_set) writer["due"] << static_cast<unsigned>(m_due) << xIo::xSdl::endl;
}

void eGameTimer::Load(xIo::xSdl::eReader& reader) {
    m_set = false;
    m_due = 0;
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN || reader.EnterBlock() != "due") reader.Fail("a timer holds {due <ms>} only");
        unsigned due = 0;
        reader >> due;
        m_set = true;
        m_due = due;
        reader.endb();
    }
}

std::unique_ptr<eTimer> MakeGameTimer() { return std::make_unique<eGameTimer>(); }

}  // namespace xScript
