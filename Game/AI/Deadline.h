#pragma once
// Game-clock deadlines of the unit AI, as saved: seconds left from now. 0 means "not set", so a
// deadline that would fall on the clock's 0 is put 1 ms later. A deadline before now (negative
// seconds, a NaN from a damaged save) is due now rather than a wrapped clock; one beyond the
// clock's reach is as far as it reaches.
#include <cstdint>

namespace Game::AI {

// now + trunc(seconds x 1000), never 0.
uint32_t DeadlineIn(float seconds);
// (deadline - now) / 1000 as a signed difference; 0 for an unset deadline.
float SecondsLeft(uint32_t deadline);
// Whether the game clock has reached a set deadline.
bool DeadlineReached(uint32_t deadline);

}  // namespace Game::AI
