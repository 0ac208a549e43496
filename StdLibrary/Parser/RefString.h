#pragma once
// A run of characters inside a text that someone else owns (usually a parser's input buffer).
// Tokens stay references until a caller really needs its own copy, so parsing allocates nothing.
#include <string>

namespace StdLib {

struct RefString {
    const char* str = nullptr;
    int len = 0;

    RefString() = default;
    RefString(const char* s, int length) : str(s), len(length) {}

    // Copies the run into `out`. A null pointer with a non-zero length is a programming error;
    // after the report `out` is left empty.
    void ToString(std::string& out) const;
    std::string ToStringSlow() const;
};

}  // namespace StdLib
