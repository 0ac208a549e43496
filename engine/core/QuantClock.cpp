#include "engine/core/QuantClock.h"

void eQuantImpl::Advance(uint32_t milliseconds) {
    current += milliseconds;
    delta = static_cast<float>(milliseconds) / 1000.0f;
}

void eQuantImpl::Reset() {
    current = 0;
    delta = 0.0f;
}
