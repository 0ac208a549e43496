#pragma once
// Two monotonic clocks, each behind a replaceable source, so that tests fix every duration.
//
// The game's clock (the performance counter) is what the game and its interface read: the host
// paces it by the frames it plays (xApp::eFramePacedCounter), so that a game is a function of its
// data, seed and commands on any machine, loaded or not. Real time is read only where a person or
// a peer waits (the network's lag and time-outs, the lobby's waits), where a run wants to differ
// from the last one (the generators' seeds taken from the clock), and where the system measures
// its own work (a load, a start-up stage, the debug log's stamps), which changes nothing in the
// game.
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

// Real time in nanoseconds since an arbitrary start, never paced by the game's frames.
uint64_t RealTimeCounter();
// Milliseconds of real time, wrapping at 2^32 as GetTickCount does: the tick of the times that
// measure work.
uint32_t RealTickCount();
// Replaces real time with a source of nanoseconds (tests of waits and of the measures of work); an
// empty function restores it.
void SetRealTimeSource(ClockSource source);

// Waits, unless a test replaced the wait.
void Sleep(uint32_t milliseconds);
using SleepHook = std::function<void(uint32_t)>;
void SetSleepHook(SleepHook hook);

}  // namespace xPlatform
