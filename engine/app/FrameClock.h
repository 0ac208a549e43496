#pragma once
// Where the application's main loop takes the length of each frame from. The real clock reads
// the high-resolution clock (eHRTimeImpl, itself behind xPlatform::SetClockSource); a fixed clock
// gives every frame the same length (a headless run at a nominal rate); tests script their own.
#include <cstdint>

#include "engine/core/HRTime.h"

namespace xApp {

class eFrameClock {
public:
    virtual ~eFrameClock() = default;
    // Milliseconds since the previous call (the first call: 0 for the real clock).
    virtual uint32_t NextFrame() = 0;
};

class eRealFrameClock : public eFrameClock {
public:
    uint32_t NextFrame() override;

private:
    bool m_started = false;
    eHRTimeImpl::eTicks m_last = 0;
    double m_carry = 0.0;  // the fraction of a millisecond not handed out yet
};

class eFixedFrameClock : public eFrameClock {
public:
    explicit eFixedFrameClock(uint32_t step) : m_step(step) {}
    uint32_t NextFrame() override { return m_step; }

private:
    uint32_t m_step;
};

}  // namespace xApp
