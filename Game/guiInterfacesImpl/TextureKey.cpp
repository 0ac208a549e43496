/*
 * Builds the key in one pass that normalises separators and case, then finds the last two
 * components by searching backwards.
 */
#include "Game/guiInterfacesImpl/TextureKey.h"

#include <cctype>

namespace Game {

std::string GuiTextureKey(std::string_view path) {
    std::string normal;
    normal.reserve(path.size());
    for (const char c : path) {
        if (c == '/' || c == '\\') {
            if (normal.empty() || normal.back() != '\\') normal.push_back('\\');
        } else {
            normal.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    const size_t last = normal.rfind('\\');
    // Index 0 must stop here, since last - 1 would wrap: "/a.dds" stays "\a.dds".
    if (last == std::string::npos || last == 0) return normal;
    const size_t secondLast = normal.rfind('\\', last - 1);
    if (secondLast == std::string::npos) return normal;
    return normal.substr(secondLast + 1);
}

}  // namespace Game
