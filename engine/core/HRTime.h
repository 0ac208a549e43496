#pragma once
// The high-resolution clock: unsigned 64-bit ticks that run also in menus and pauses. Current()
// reads the platform's performance counter, the game's clock, which the host paces by its frames
// and tests replace (xPlatform::SetClockSource); RealCurrent() reads real time, for the waits of
// persons and peers and the measures of work alone (xPlatform::SetRealTimeSource replaces it).
// Both count in the same ticks.
#include <cstdint>

class eHRTimeImpl {
public:
    using eTicks = uint64_t;

    static eTicks Current();
    static eTicks RealCurrent();
    static eTicks Frequency();  // ticks per second
    static eTicks FromSecond(double seconds);
    static eTicks FromMs(double milliseconds);
    static double ToSecond(eTicks ticks);
    static double ToMs(eTicks ticks);
    // Ticks from `earlier` to `later`; 0 when `later` is not after it.
    static eTicks Difference(eTicks later, eTicks earlier) { return later > earlier ? later - earlier : 0; }
};
