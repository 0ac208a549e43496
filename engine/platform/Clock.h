#pragma once
// Monotonic time behind a replaceable source, so that tests fix every duration.
#include <cstdint>
#include <functional>

namespace xPlatform {

// Ticks of the performance counter (nanoseconds) and their frequency per second.
uint64_t PerformanceCounter();
uint64_t PerformanceFrequency();

// Milliseconds since an arbitrary start, wrapping at 2^32 as callers expect of a tick count.
uint32_t GetTickCount();

// Replaces the counter with a source of nanoseconds; an empty function restores the real clock.
using ClockSource = std::function<uint64_t()>;
void SetClockSource(ClockSource source);

// Waits, unless a test replaced the wait.
void Sleep(uint32_t milliseconds);
using SleepHook = std::function<void(uint32_t)>;
void SetSleepHook(SleepHook hook);

}  // namespace xPlatform
