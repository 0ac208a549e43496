#pragma once
// Game-time timers of extenders over the engine's eQuantTimer: started for a number of seconds of
// game time, and stopped by the test that finds them expired, so that each expiry is seen once.
//
//     Utility::QuantTimer::Start(m_cooldown, 2.5f);
//     if (Utility::QuantTimer::Expired(m_cooldown)) Ready();
#include "engine/core/QuantTimer.h"

namespace Utility::QuantTimer {

// Due at the current quant time + trunc(seconds * 1000); a due moment of 0 means not running.
inline void Start(eQuantTimer& timer, float seconds) { timer.Start(seconds); }
// True, and the timer stopped, when it runs and the game clock has reached its due moment.
inline bool Expired(eQuantTimer& timer) {
    if (!timer.Expired()) return false;
    timer.Stop();
    return true;
}

}  // namespace Utility::QuantTimer
