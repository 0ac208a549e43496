#pragma once
// Layout arithmetic of tagged text: margins, kerning and line intervals come from markup that
// players may write, so sums are taken wide and brought back into int at their ends.
#include <cmath>
#include <limits>

namespace GUI::TaggedText {

inline int SaturatedInt(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Truncated towards zero; NaN reads as 0.
inline int SaturatedInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace GUI::TaggedText
