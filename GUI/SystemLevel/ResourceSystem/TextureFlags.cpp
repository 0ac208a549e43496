/*
 * Maps a flag name to its bits by searching one fixed table; unknown text gives the same 0 as the
 * explicit "NONE" names, so a caller cannot tell the two apart.
 */
#include "GUI/SystemLevel/ResourceSystem/TextureFlags.h"

#include <string_view>

namespace GUI {

int ParseTextureFlags(const std::string& text) {
    struct Flag {
        std::string_view name;
        int value;
    };
    static constexpr Flag flags[] = {
        {"MF_NONE", 0}, {"MF_HORIZONTAL", 1}, {"X", 1},       {"MF_VERTICAL", 2}, {"Y", 2},
        {"MF_BOTH", 3}, {"XY", 3},            {"YX", 3},      {"AF_NONE", 0},     {"AF_LEFT", 1},
        {"AF_RIGHT", 2}, {"AF_TOP", 4},       {"AF_BOTTOM", 8}, {"SF_NONE", 0},   {"SF_X", 1},
        {"SF_Y", 2},
    };
    for (const Flag& flag : flags)
        if (flag.name == text) return flag.value;
    return 0;
}

}  // namespace GUI
