#pragma once
// The due moment of a game-time timer: whole milliseconds of the engine's unsigned 32-bit game
// clock. Periods come from data (tunables, definitions), whose reader accepts "nan" and "inf";
// turning such a period into an integer is undefined, and a NaN period made a timer fire at every
// call. Every timer converts its period here.
#include <cstdint>

namespace Utility {

// The moment `seconds` after `from`: from + trunc(seconds * 1000). False when the period is NaN,
// infinite, negative or puts the moment past the end of the clock; unless `quiet`, the refusal is
// then written to the error log naming the timer.
bool TimerDue(uint32_t from, float seconds, const char* timer, bool quiet, uint32_t& due);

}  // namespace Utility
