#pragma once
// A name of megabytes as a damaged file may hold one, and how a refusal quotes it: one byte, then
// characters of two bytes, so that a cut after an even number of bytes falls inside a character.
#include <cstddef>
#include <string>

namespace TestSupport {

inline constexpr const char* TWO_BYTE_CHARACTER = "\xC3\xA9";  // "é"

inline std::string LongName(std::size_t bytes = std::size_t(5) << 20) {
    std::string name = "x";
    name.reserve(bytes);
    while (name.size() + 2 <= bytes) name += TWO_BYTE_CHARACTER;
    return name;
}

// The quote of it in a refusal, in its double quotes: its first whole characters within 64 bytes
// (63 of them: the 64th is the first half of a character), then "...".
inline std::string QuotedLongName() {
    std::string quoted = "\"x";
    for (int i = 0; i < 31; ++i) quoted += TWO_BYTE_CHARACTER;
    return quoted + "...\"";
}

}  // namespace TestSupport
