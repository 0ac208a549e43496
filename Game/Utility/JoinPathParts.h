#pragma once
// The slash-separated path of a data-definition parameter, joined again from its parts.
#include <cstdint>
#include <string>
#include <vector>

namespace Utility {

// Bit of the flag word that the split sets when the path was empty or ended with "/".
inline constexpr uint32_t PATH_TRAILING_SLASH = 1;

// The parts in order, a "/" after each unless the text already ends with one; the last character
// is then dropped unless the trailing-slash bit is set (or nothing was joined).
std::string JoinPathParts(const std::vector<std::string>& parts, uint32_t flags);

}  // namespace Utility
