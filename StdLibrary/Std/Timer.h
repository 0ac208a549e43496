#pragma once
// A high-resolution clock in seconds, over the platform's performance counter (which tests can
// replace with xPlatform::SetClockSource).

namespace StdLib {

// Reads the counter's frequency. Calling it again re-reads it.
void InitTimer();
// The counter in seconds; initialises the timer first when InitTimer was never called.
double GetTimeSeconds();

}  // namespace StdLib
