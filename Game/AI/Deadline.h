#pragma once
// Game-clock deadlines of the unit AI, as saved: seconds left from now. 0 means "not set", so a
// deadline that would fall on the clock's 0 is put 1 ms later. A deadline before now (negative
// seconds, a NaN from a damaged save) is due now rather than a wrapped clock; one beyond the
// clock's reach is as far as it reaches.
#include <cstdint>

namespace xIo::xSdl {
class eReader;
}

namespace Game::AI {

// now + trunc(seconds x 1000), never 0.
uint32_t DeadlineIn(float seconds);
// (deadline - now) / 1000 as a signed difference; 0 for an unset deadline.
float SecondsLeft(uint32_t deadline);
// Whether the game clock has reached a set deadline.
bool DeadlineReached(uint32_t deadline);

// A deadline as timers of a save write it: the seconds still to run, 0 for none. One already due
// is written as a moment that is due again at once, so that it survives as a timer.
float SecondsToSave(uint32_t deadline);
// Reads such seconds (the item's name for the error) into a deadline from now: refused as bad
// data (xIo::xSdl::EFormat) when not finite or negative; 0 reads as no deadline.
uint32_t ReadSavedDeadline(xIo::xSdl::eReader& reader, const char* item);

}  // namespace Game::AI
