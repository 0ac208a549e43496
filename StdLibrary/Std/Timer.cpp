#include "StdLibrary/Std/Timer.h"

#include "engine/platform/Clock.h"

namespace StdLib {
namespace {
// Counter ticks per millisecond; 0 until first read.
double g_ticksPerMillisecond = 0.0;
}  // namespace

void InitTimer() { g_ticksPerMillisecond = static_cast<double>(xPlatform::PerformanceFrequency()) * 0.001; }

double GetTimeSeconds() {
    if (g_ticksPerMillisecond == 0.0) InitTimer();
    return static_cast<double>(xPlatform::RealTimeCounter()) / g_ticksPerMillisecond * 0.001;
}

}  // namespace StdLib
