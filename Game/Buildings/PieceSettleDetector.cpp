#include "Game/Buildings/PieceSettleDetector.h"

#include <cmath>

namespace Game {

namespace {
// Whether the game time `now` is at or past the stamp, across the clock's wrap.
bool Reached(uint32_t now, uint32_t stamp) { return static_cast<int32_t>(now - stamp) >= 0; }
}  // namespace

bool PieceSettleDetector::Feed(int component, float value, uint32_t now) {
    if (component < 0 || component >= COMPONENTS || !(std::fabs(value) >= MIN_SPEED)) return false;
    int& count = m_counts[static_cast<std::size_t>(component)];
    uint32_t& stamp = m_stamps[static_cast<std::size_t>(component)];
    const bool positiveExpected = count % 2 == 0;
    if ((value > 0.0f) == positiveExpected) {
        ++count;
        // 0 means "unset": a stamp landing on 0 moves by a millisecond.
        stamp = now + WINDOW_MS;
        if (stamp == 0) stamp = 1;
    } else if (stamp != 0 && Reached(now, stamp)) {
        stamp = 0;
        count = positiveExpected ? 0 : 1;
    }
    return count > 3;
}

}  // namespace Game
