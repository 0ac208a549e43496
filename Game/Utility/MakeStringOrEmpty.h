#pragma once
// A string from a C string that may be null.
#include <string>

namespace Utility {

inline std::string MakeStringOrEmpty(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace Utility
