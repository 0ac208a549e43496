#pragma once
// How badly a hero wants a kind of goods, as its definition names it, and the share of its wealth
// that the level asks for before the shares are brought to a sum of 1:
//     0 "max" 1.0   1 "high" 0.75   2 "medium" 0.5   3 "lower" 0.25   4 "min" 0.0
#include <array>
#include <string_view>

namespace Game::AI {

enum NecessityLevel : int { NL_MAX = 0, NL_HIGH = 1, NL_MEDIUM = 2, NL_LOWER = 3, NL_MIN = 4, NL_COUNT = 5 };

inline constexpr std::array<std::string_view, NL_COUNT> kNecessityLevelNames = {"max", "high", "medium", "lower", "min"};
inline constexpr std::array<float, NL_COUNT> kNecessityLevelWeights = {1.0f, 0.75f, 0.5f, 0.25f, 0.0f};

// The level of a name; -1 for a name that is no level.
inline int NecessityLevelFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNecessityLevelNames.size(); ++i)
        if (kNecessityLevelNames[i] == name) return static_cast<int>(i);
    return -1;
}

// The weight of a level; 0 outside the table.
inline float NecessityWeight(int level) {
    return level >= 0 && level < NL_COUNT ? kNecessityLevelWeights[static_cast<std::size_t>(level)] : 0.0f;
}

}  // namespace Game::AI
