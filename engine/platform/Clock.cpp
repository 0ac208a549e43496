/*
 * Answers time and sleep requests through three replaceable functions, falling back to the steady
 * clock or a real thread sleep while a function is empty. Each is held in a function-local static,
 * built on first use, so static objects elsewhere may set or read it during start-up.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <thread>

namespace xPlatform {
namespace {
ClockSource& Source() {
    static ClockSource source;
    return source;
}
ClockSource& RealSource() {
    static ClockSource source;
    return source;
}
uint64_t SteadyNanoseconds() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}
SleepHook& SleepOverride() {
    static SleepHook hook;
    return hook;
}
}  // namespace

uint64_t PerformanceCounter() {
    if (Source()) return Source()();
    return SteadyNanoseconds();
}

uint64_t PerformanceFrequency() { return 1000000000ull; }

// Nanoseconds to whole milliseconds, rounded down; the cast keeps the low 32 bits, so the count
// wraps after about 49.7 days.
uint32_t GetTickCount() { return static_cast<uint32_t>(PerformanceCounter() / 1000000ull); }

void SetClockSource(ClockSource source) { Source() = std::move(source); }

uint64_t RealTimeCounter() {
    if (RealSource()) return RealSource()();
    return SteadyNanoseconds();
}

uint32_t RealTickCount() { return static_cast<uint32_t>(RealTimeCounter() / 1000000ull); }

void SetRealTimeSource(ClockSource source) { RealSource() = std::move(source); }

void Sleep(uint32_t milliseconds) {
    if (SleepOverride()) {
        SleepOverride()(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSleepHook(SleepHook hook) { SleepOverride() = std::move(hook); }

}  // namespace xPlatform
