#pragma once
// Conversions of game-clock values. The game clock already counts milliseconds, so
// ToMillisecond is the identity and ToSecond divides by 1000.
#include <cstdint>

namespace xUnits {
inline uint32_t ToMillisecond(uint32_t clockValue) { return clockValue; }
inline float ToSecond(uint32_t clockValue) { return static_cast<float>(clockValue) / 1000.0f; }
}  // namespace xUnits
