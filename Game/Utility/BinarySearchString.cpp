/*
 * Compares through string_view, so the text is not copied into a string; a list that is not sorted
 * gives unreliable answers.
 */
#include "Game/Utility/BinarySearchString.h"

#include <algorithm>

namespace Utility {

bool BinarySearchString(const std::vector<std::string>& sorted, std::string_view text) {
    return std::binary_search(sorted.begin(), sorted.end(), text,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

}  // namespace Utility
