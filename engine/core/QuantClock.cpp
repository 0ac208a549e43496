#include "engine/core/QuantClock.h"

void eQuantImpl::Advance(uint32_t milliseconds) {
    current += milliseconds;
    delta = static_cast<float>(milliseconds) / 1000.0f;
}

uint32_t eQuantImpl::After(float seconds) {
    const double milliseconds = static_cast<double>(seconds) * 1000.0;
    if (!(milliseconds > 0.0)) return current;
    const double room = static_cast<double>(UINT32_MAX - current);
    return current + static_cast<uint32_t>(milliseconds < room ? milliseconds : room);
}

void eQuantImpl::Reset() {
    current = 0;
    delta = 0.0f;
}
