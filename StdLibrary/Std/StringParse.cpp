/*
 * Parses booleans, integers and floats from counted characters and reports success as a bool. Both
 * integer parsers end in ParseDigits, which accumulates without a sign and applies the sign last.
 */
#include "StdLibrary/Std/StringParse.h"

#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace StdLib {
namespace {

// Accepts digits of bases up to 36; the caller still has to reject values at or above its radix.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return -1;
}

// Both parsers share the sign handling and the wrapping arithmetic (unsigned, so that the
// wrap is defined).
bool ParseDigits(const char* chars, int count, int& out, int radix) {
    if (chars == nullptr || count < 1) return false;
    int position = 0;
    uint32_t sign = 1;
    if (chars[0] == '-' || chars[0] == '+') {
        // This is 4294967295, or -1 modulo 2^32: 5 times it wraps to 4294967291, which converts to
        // -5.
        if (chars[0] == '-') sign = static_cast<uint32_t>(-1);
        position = 1;
    }
    // A lone sign has no digits and fails with `out` untouched, as null or empty input does.
    if (position >= count) return false;
    uint32_t value = 0;
    for (; position < count; ++position) {
        const int digit = DigitValue(chars[position]);
        if (digit < 0 || digit >= radix) {
            // In base 10 "-12x" leaves -12 in `out`, and "x" leaves 0.
            out = static_cast<int>(value * sign);
            return false;
        }
        value = value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(digit);
    }
    out = static_cast<int>(value * sign);
    return true;
}

}  // namespace

bool StringToBool(const char* text, int count) {
    if (count < 0) {
        if (text == nullptr || text[0] == '\0') return false;
        return strcasecmp(text, "true") == 0 || strcasecmp(text, "yes") == 0 || strcasecmp(text, "1") == 0;
    }
    if (text == nullptr || text[0] == '\0' || count < 1) return false;
    // The count must fit the word exactly: "true" with a count of 3 is compared with "yes" and
    // fails.
    switch (count) {
        case 4: return strncasecmp(text, "true", 4) == 0;
        case 3: return strncasecmp(text, "yes", 3) == 0;
        case 1: return text[0] == '1';
        default: return false;
    }
}

bool ParseInt(const char* chars, int count, int& out) { return ParseDigits(chars, count, out, 10); }

bool ParseIntRadix(const char* chars, int count, int& out, int radix) {
    if (radix < 2 || radix > 36) return false;
    return ParseDigits(chars, count, out, radix);
}

bool ParseFloat(const char* chars, int count, float& out) {
    if (chars == nullptr || count <= 0) return false;
    // The characters need not end in a zero; read them from a terminated copy.
    const std::string copy(chars, strnlen(chars, static_cast<size_t>(count)));
    // sscanf skips leading white space and ignores what follows the number, so "1.5abc" succeeds
    // with 1.5.
    return std::sscanf(copy.c_str(), "%f", &out) == 1;
}

}  // namespace StdLib
