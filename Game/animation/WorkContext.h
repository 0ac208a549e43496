#pragma once
// What a unit's animation machine is working on now: the active work state, the animation it
// plays, the frame notifications of that animation still to send (bit i for notification i), and
// whether the animation is being stopped rather than ending by itself.
#include <cstdint>

namespace Game::Animation {

class WorkAnimation;
class WorkState;

struct WorkContext {
    WorkAnimation* current = nullptr;
    uint32_t mask = 0;
    bool stopped = false;
    WorkState* active = nullptr;

    void Clear() { *this = WorkContext(); }
};

}  // namespace Game::Animation
