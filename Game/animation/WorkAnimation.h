#pragma once
// One animation a work state may play: its name in the unit's animation set, its speed, its weight
// among the state's animations (and the cumulative probability worked out from the weights), and
// the notifications it sends at chosen frames (frame -1: at its end).
#include <vector>

#include "engine/core/Tag.h"

namespace Game::Animation {

struct FrameNotification {
    int frame = 0;
    eTag notify;
};

class WorkAnimation {
public:
    static constexpr int MAX_FRAMES = 15;

    eTag name;
    float speed = 1.0f;
    float weight = 1.0f;
    float probability = 1.0f;
    std::vector<FrameNotification> frames;

    int FrameCount() const { return static_cast<int>(frames.size()); }
    // One bit for each frame notification.
    uint32_t FullMask() const { return frames.empty() ? 0u : (frames.size() >= 32 ? ~0u : (1u << frames.size()) - 1u); }
};

}  // namespace Game::Animation
