#pragma once
// The local wall-clock time, as the system's GetLocalTime gives it, for the stamps and names of
// saved games. Tests replace the source with a fixed time.
#include <cstdint>
#include <functional>

namespace xPlatform {

// The fields of the system's time record, each an unsigned 16-bit number: the year (2010), the
// month (1 to 12), the day of the week (0 Sunday), the day of the month, the hour, the minute, the
// second and the millisecond.
struct SYSTEMTIME {
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0;
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;
};

// The local time now (from the system clock and the local time zone, or from the test source).
void GetLocalTime(SYSTEMTIME& time);

// Replaces the source (tests); an empty function restores the system clock.
using LocalTimeSource = std::function<SYSTEMTIME()>;
void SetLocalTimeSource(LocalTimeSource source);

}  // namespace xPlatform
