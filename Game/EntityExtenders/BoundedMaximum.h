#pragma once
// A new maximum for a bounded value that keeps the value's share of it: a unit at half health
// stays at half health when its maximum grows. Health and mana follow their unit's statistics so.
#include "Game/Utility/ValueBounds.h"

namespace Game {

// The smallest maximum the share is taken of; below it the share has no meaning.
constexpr float MIN_MAXIMUM = 0.000001f;

// ratio := value / old maximum; maximum := `max` (the value held in the bounds); value := ratio x
// `max`, held in the bounds. When the old maximum is MIN_MAXIMUM or less the share is not taken
// (the value is only held in the new bounds) and the answer is false, for the caller to report.
bool SetMaxKeepingShare(Utility::ValueBounds<float>& bounds, float max);

}  // namespace Game
