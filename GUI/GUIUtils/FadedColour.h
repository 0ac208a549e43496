#pragma once
// The colour of a fading component: its own colour with the opacity of the base colour scaled by
// the fade factor (0 to 1), truncated. Colours are 0xAARRGGBB.
#include <cstdint>

namespace GUI {

inline uint32_t FadedColour(uint32_t colour, uint32_t base, float factor) {
    const auto alpha = static_cast<uint32_t>(static_cast<float>(base >> 24) * factor);
    return (colour & 0x00FFFFFFu) | (alpha << 24);
}

}  // namespace GUI
