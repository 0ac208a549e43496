#include "engine/core/QuantClock.h"

#include <cmath>

void eQuantImpl::Advance(uint32_t milliseconds) {
    current += milliseconds;
    delta = static_cast<float>(milliseconds) / 1000.0f;
}

namespace {

// Now + the milliseconds, within the clock: none below 0 or for no number, the last moment past it.
uint32_t AfterMilliseconds(double milliseconds) {
    if (!(milliseconds > 0.0)) return eQuantImpl::current;
    const double room = static_cast<double>(UINT32_MAX - eQuantImpl::current);
    return eQuantImpl::current + static_cast<uint32_t>(milliseconds < room ? milliseconds : room);
}

}  // namespace

uint32_t eQuantImpl::After(float seconds) { return AfterMilliseconds(static_cast<double>(seconds) * 1000.0); }

uint32_t eQuantImpl::AfterSaved(float seconds) { return AfterMilliseconds(std::round(static_cast<double>(seconds) * 1000.0)); }

void eQuantImpl::Reset() {
    current = 0;
    delta = 0.0f;
}
