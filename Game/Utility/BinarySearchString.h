#pragma once
// Whether a list of texts sorted in byte order holds the text, compared exactly (letter case
// counts), by binary search.
#include <string>
#include <string_view>
#include <vector>

namespace Utility {

bool BinarySearchString(const std::vector<std::string>& sorted, std::string_view text);

}  // namespace Utility
