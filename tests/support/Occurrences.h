#pragma once
// How often a part stands in a text (overlapping places counted), for a test that a line is said
// once.
#include <string>

namespace TestSupport {

inline int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace TestSupport
