#pragma once
// A game-time timer: the unsigned 32-bit moment of the game clock (eQuantImpl::current, ms) when
// it is next due, 0 while it has not started. It stands still while the game holds, because the
// game clock does.
//
//     Game::AI::QuantTimer think;
//     if (think.Elapsed(0.5f)) ...   // first call: starts at a random point of the period, true
//
// Elapsed advances the due moment by whole periods from where it was, so after a stall it answers
// true at every call until it has caught up. Random phases are drawn from the current engine
// generator (xRnd::randomizer): callers that run outside the shared simulation point it at the
// local generator first.
//
// Periods may come from data: a NaN, infinite or negative period, or one that puts the due moment
// past the end of the game clock, is refused with a warning naming the timer (once until a good
// period comes), and the timer is left stopped: Elapsed answers false.
#include <cstdint>

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game::AI {

class QuantTimer {
public:
    // `name` (a text that outlives the timer, usually a literal) is what its warnings call it.
    explicit QuantTimer(const char* name = "QuantTimer") : m_name(name) {}

    // Due `period` seconds from now: now + trunc(period * 1000); with `random`, now +
    // trunc(period * fraction * 1000), fraction being the next draw in [0, 1) of xRnd::randomizer.
    // False, and the timer stopped, for a refused period (nothing is drawn).
    bool Start(float period, bool random);
    // Not started: starts with a random phase and answers true. Else false while the game clock is
    // below the due moment; else the due moment grows by trunc(period * 1000) and true. A refused
    // period stops the timer and answers false.
    bool Elapsed(float period);

    uint32_t Due() const { return m_due; }
    void SetDue(uint32_t due) { m_due = due; }
    bool Started() const { return m_due != 0; }
    const char* Name() const { return m_name; }

private:
    // The due moment `seconds` after `from`; false, the timer stopped and (once) a warning when the
    // period is refused.
    bool Advance(uint32_t from, float seconds);

    uint32_t m_due = 0;
    const char* m_name;
    bool m_refused = false;
};

// A timer in a save: {key <due moment>} when it has started, nothing otherwise. The moment is the
// game clock's, which a restore puts back before any block is read, so the timer comes due at the
// same quant and draws no new phase.
void StoreQuantTimer(xIo::xSdl::eWriter& writer, const char* key, const QuantTimer& timer);
// The value of such an item into the timer.
void ReadQuantTimer(xIo::xSdl::eReader& reader, QuantTimer& timer);

}  // namespace Game::AI
