#include "Game/AI/Deadline.h"

#include <cmath>

#include "engine/core/QuantClock.h"

namespace Game::AI {

uint32_t DeadlineIn(float seconds) {
    // In float, as the seconds were stored: 0.359 s is 359 ms again.
    double ms = std::trunc(static_cast<double>(seconds * 1000.0f));
    if (!(ms > 0.0)) ms = 0.0;
    if (ms > 2147483647.0) ms = 2147483647.0;
    const uint32_t due = eQuantImpl::current + static_cast<uint32_t>(ms);
    return due == 0 ? 1u : due;
}

float SecondsLeft(uint32_t deadline) {
    if (deadline == 0) return 0.0f;
    return static_cast<float>(static_cast<int32_t>(deadline - eQuantImpl::current)) / 1000.0f;
}

bool DeadlineReached(uint32_t deadline) {
    return deadline != 0 && static_cast<int32_t>(eQuantImpl::current - deadline) >= 0;
}

}  // namespace Game::AI
