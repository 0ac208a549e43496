/*
 * Turns a bone name into its level by its first "_l" alone, so "door_left_l2" gives 0.
 */
#include "Game/Buildings/LevelSuffix.h"

namespace Game {

int ParseLevelSuffix(std::string_view name) {
    const std::size_t mark = name.find("_l");
    if (mark == std::string_view::npos || mark + 2 >= name.size()) return 0;
    const char digit = name[mark + 2];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace Game
