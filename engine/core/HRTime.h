#pragma once
// The high-resolution wall clock: unsigned 64-bit ticks that run also in menus and pauses. It
// reads the platform's performance counter, so a test clock set with
// xPlatform::SetClockSource drives it too.
#include <cstdint>

class eHRTimeImpl {
public:
    using eTicks = uint64_t;

    static eTicks Current();
    static eTicks Frequency();  // ticks per second
    static eTicks FromSecond(double seconds);
    static eTicks FromMs(double milliseconds);
    static double ToSecond(eTicks ticks);
    static double ToMs(eTicks ticks);
    // Ticks from `earlier` to `later`; 0 when `later` is not after it.
    static eTicks Difference(eTicks later, eTicks earlier) { return later > earlier ? later - earlier : 0; }
};
