/*
 * Joins path parts by ending each with a slash, then taking the last one off unless the flags keep
 * it.
 */
#include "Game/Utility/JoinPathParts.h"

namespace Utility {

std::string JoinPathParts(const std::vector<std::string>& parts, uint32_t flags) {
    std::string path;
    for (const std::string& part : parts) {
        path += part;
        // An empty first part gives a leading slash: "" and "entity" become "/entity".
        if (path.empty() || path.back() != '/') path += '/';
    }
    if (!parts.empty() && !path.empty() && (flags & PATH_TRAILING_SLASH) == 0) path.pop_back();
    return path;
}

}  // namespace Utility
