#pragma once
// One distance range of the spell prices: from the squared minimum to the squared maximum distance
// between the aim point and the caster's nearest building, the price is multiplied by
// `multiplier`; the interface draws the range in its colour (ARGB, copied out of the spells file).
#include <cstdint>

namespace Game::Magic {

struct PriceRange {
    static constexpr float DEFAULT_MAX = 10000.0f;

    float minSquared = 0.0f;
    float maxSquared = DEFAULT_MAX * DEFAULT_MAX;
    float multiplier = 1.0f;
    uint32_t color = 0;
};

}  // namespace Game::Magic
