/*
 * Reads the platform counters and converts between ticks and seconds or milliseconds; the
 * millisecond forms go through the second forms, so the tick rate enters in one place each way.
 */
#include "engine/core/HRTime.h"

#include <cmath>

#include "engine/platform/Clock.h"

eHRTimeImpl::eTicks eHRTimeImpl::Current() { return xPlatform::PerformanceCounter(); }

eHRTimeImpl::eTicks eHRTimeImpl::RealCurrent() { return xPlatform::RealTimeCounter(); }

eHRTimeImpl::eTicks eHRTimeImpl::Frequency() { return xPlatform::PerformanceFrequency(); }

eHRTimeImpl::eTicks eHRTimeImpl::FromSecond(double seconds) {
    // Written as a negated test so that NaN also gives 0 and never reaches llround.
    if (!(seconds > 0)) return 0;
    return static_cast<eTicks>(std::llround(seconds * static_cast<double>(Frequency())));
}

eHRTimeImpl::eTicks eHRTimeImpl::FromMs(double milliseconds) { return FromSecond(milliseconds / 1000.0); }

double eHRTimeImpl::ToSecond(eTicks ticks) { return static_cast<double>(ticks) / static_cast<double>(Frequency()); }

double eHRTimeImpl::ToMs(eTicks ticks) { return ToSecond(ticks) * 1000.0; }
