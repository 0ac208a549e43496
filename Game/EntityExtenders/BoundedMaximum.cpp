/*
 * Rescales a bounded value to a new maximum, taking the ratio before SetMax can alter the value:
 * 50 of 100 becomes 100 of 200.
 */
#include "Game/EntityExtenders/BoundedMaximum.h"

namespace Game {

bool SetMaxKeepingShare(Utility::ValueBounds<float>& bounds, float max) {
    const float oldMax = bounds.Max();
    const bool share = oldMax > MIN_MAXIMUM;
    const float ratio = share ? bounds.Value() / oldMax : 0.0f;
    bounds.SetMax(max);
    if (share) bounds.SetValue(ratio * max);
    return share;
}

}  // namespace Game
