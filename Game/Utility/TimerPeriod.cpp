#include "Game/Utility/TimerPeriod.h"

#include <cmath>
#include <limits>

#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace Utility {

bool TimerDue(uint32_t from, float seconds, const char* timer, bool quiet, uint32_t& due) {
    // In float, as the clock has always been fed: 0.0019 s is 1 ms.
    const double milliseconds = std::trunc(static_cast<double>(seconds * 1000.0f));
    const double room = static_cast<double>(std::numeric_limits<uint32_t>::max() - from);
    // NaN fails every comparison, so the test is written to let only good periods through.
    if (seconds >= 0.0f && milliseconds <= room) {
        due = from + static_cast<uint32_t>(milliseconds);
        return true;
    }
    if (!quiet)
        StdLib::ErrorStream() << LOG_PREFIX("Timers") << "Timer '" << (timer ? timer : "") << "': period " << seconds
                              << " s refused (a finite number of seconds from 0 that the game clock can reach is "
                                 "needed); the timer stays stopped"
                              << std::endl;
    return false;
}

}  // namespace Utility
