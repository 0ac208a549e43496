/*
 * Wraps a packed 32-bit number as a colour that converts both ways implicitly, so either can stand
 * where the other is expected.
 */
#pragma once
// 32-bit colours as 0xAARRGGBB, and the named colours of debug drawing and console lines.
#include <cstdint>

struct eRGBAColor {
    // Zero has alpha 0, so it differs from all the named colours below, whose alpha is 0xFF.
    uint32_t value = 0;

    constexpr eRGBAColor() = default;
    constexpr eRGBAColor(uint32_t argb) : value(argb) {}  // NOLINT(google-explicit-constructor)
    constexpr operator uint32_t() const { return value; }  // NOLINT(google-explicit-constructor)

    // The shift brings the channel to the low byte and the cast drops the rest: 0xFFFF0000 gives
    // R() 0xFF and G() 0.
    constexpr uint8_t A() const { return static_cast<uint8_t>(value >> 24); }
    constexpr uint8_t R() const { return static_cast<uint8_t>(value >> 16); }
    constexpr uint8_t G() const { return static_cast<uint8_t>(value >> 8); }
    constexpr uint8_t B() const { return static_cast<uint8_t>(value); }
};

namespace xColors {
inline constexpr eRGBAColor BLUE{0xFF0000FFu};
inline constexpr eRGBAColor RED{0xFFFF0000u};
inline constexpr eRGBAColor YELLOW{0xFFFFFF00u};
inline constexpr eRGBAColor GREEN{0xFF00FF00u};
inline constexpr eRGBAColor WHITE{0xFFFFFFFFu};
inline constexpr eRGBAColor CYAN{0xFF00FFFFu};
inline constexpr eRGBAColor BLACK{0xFF000000u};
}  // namespace xColors
