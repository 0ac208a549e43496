#pragma once
// The engine's texture-quality presets, in order: "low", "medium", "high". The option
// "video/texture_quality" holds one of the names; the game's options window shows the list and
// maps a name to its position and back ("medium" is 1).
#include <string_view>
#include <vector>

#include "engine/core/String.h"

class eQualityPresets {
public:
    static const std::vector<string>& Names();
    static int Count() { return static_cast<int>(Names().size()); }
    // The position of a name (compared without regard to case); -1 when it is none of them.
    static int Index(std::string_view name);
    // The name at a position, or null past the list.
    static const string* Name(int index);
};
