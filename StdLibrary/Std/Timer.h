#pragma once
// A high-resolution clock in seconds for the start-up trace's times, which measure the system's
// own work: over real time (xPlatform::RealTimeCounter, which tests replace with
// xPlatform::SetRealTimeSource), never the game's clock, which the host paces by its frames and
// which stands still within one.

namespace StdLib {

// Reads the clock's frequency. Calling it again re-reads it.
void InitTimer();
// Real time in seconds; initialises the timer first when InitTimer was never called.
double GetTimeSeconds();

}  // namespace StdLib
