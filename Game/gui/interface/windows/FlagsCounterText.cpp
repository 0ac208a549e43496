/*
 * Turns a count and its limit into a coloured caption by fading green out, fading red in and
 * adding the two byte by byte.
 */
#include "Game/gui/interface/windows/FlagsCounterText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Format.h"

namespace Game::Ui {

namespace {
constexpr uint32_t FLAGS_GREEN = 0xFF00FF00u;
constexpr uint32_t FLAGS_RED = 0xFFFF0000u;
}  // namespace

uint32_t ScaleColor(uint32_t color, float factor) {
    uint32_t scaled = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float product = static_cast<float>((color >> shift) & 0xFFu) * factor;
        // Truncated toward zero; only 0..255 is kept.
        const uint32_t byte = product > -1.0f && product < 256.0f ? static_cast<uint32_t>(static_cast<int>(product)) : 255u;
        scaled |= byte << shift;
    }
    return scaled;
}

uint32_t FlagsCounterColor(int placed, int limit) {
    // For 5 of 20 the ratio is 0.25: green is scaled by 0.75 to 0xBF, red by the root 0.5 to 0x7F,
    // and the sum is 0xFF7FBF00. A limit of 0 makes the ratio infinite or not a number, and the
    // colour white.
    const float ratio = static_cast<float>(placed) / static_cast<float>(limit);
    const uint32_t green = ScaleColor(FLAGS_GREEN, 1.0f - ratio);
    const uint32_t red = ScaleColor(FLAGS_RED, std::sqrt(ratio));
    uint32_t sum = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Capped so that a sum above 255, as alpha often gives, does not carry into the next byte.
        const uint32_t byte = std::min(((green >> shift) & 0xFFu) + ((red >> shift) & 0xFFu), 255u);
        sum |= byte << shift;
    }
    return sum;
}

std::string FlagsCounterText(int placed, int limit) {
    char color[16];
    std::snprintf(color, sizeof color, "0x%x", FlagsCounterColor(placed, limit));
    return format("<%1%>%2%</>", std::string(color), placed).str();
}

}  // namespace Game::Ui
