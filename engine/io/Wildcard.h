#pragma once
// Console masks: '*' matches any run of characters (also '/'), '?' any one character.
#include <string_view>

namespace xIo {

bool HasWildcard(std::string_view text);
bool WildcardMatch(std::string_view mask, std::string_view text);

}  // namespace xIo
