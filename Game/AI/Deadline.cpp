/*
 * Turns seconds into due times on the millisecond game clock and back, for running timers and for
 * saves. The differences are taken unsigned and read as signed, so they stay right when the clock
 * wraps.
 */
#include "Game/AI/Deadline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"

#include "engine/core/QuantClock.h"

namespace Game::AI {

uint32_t DeadlineIn(float seconds) {
    // In float, as the seconds were stored: 0.359 s is 359 ms again.
    double ms = std::trunc(static_cast<double>(seconds * 1000.0f));
    if (!(ms > 0.0)) ms = 0.0;
    // The largest signed 32-bit value: a longer wait would read as already past in SecondsLeft.
    if (ms > 2147483647.0) ms = 2147483647.0;
    const uint32_t due = eQuantImpl::current + static_cast<uint32_t>(ms);
    return due == 0 ? 1u : due;
}

float SecondsLeft(uint32_t deadline) {
    if (deadline == 0) return 0.0f;
    // Across a wrap, now 4294967290 and deadline 4 give 10 ms, so 0.01.
    return static_cast<float>(static_cast<int32_t>(deadline - eQuantImpl::current)) / 1000.0f;
}

bool DeadlineReached(uint32_t deadline) {
    return deadline != 0 && static_cast<int32_t>(eQuantImpl::current - deadline) >= 0;
}

float SecondsToSave(uint32_t deadline) {
    if (deadline == 0) return 0.0f;
    // A plain 0 would be read back as no deadline.
    return std::max(SecondsLeft(deadline), 0.001f);
}

uint32_t ReadSavedDeadline(xIo::xSdl::eReader& reader, const char* item) {
    const float seconds = Utility::ReadFiniteFloat(reader, item);
    if (seconds < 0.0f) reader.Fail("\"" + std::string(item) + "\" must not be negative");
    return seconds == 0.0f ? 0u : DeadlineIn(seconds);
}

}  // namespace Game::AI
