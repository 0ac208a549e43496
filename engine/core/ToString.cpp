/*
 * Turns integers, bools and floating-point values into text through std::to_chars, which does not
 * depend on the locale. The overloads at the end forward to one template for integers and one for
 * floats.
 */
#include "engine/core/ToString.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace {
template <typename T>
string IntegerText(T value, bool hex) {
    char buffer[32];
    std::to_chars_result result;
    if (hex) {
        using U = std::make_unsigned_t<T>;
        // to_chars would write a negative number with a minus sign, so hex goes through the
        // unsigned type: an int of -1 gives "ffffffff".
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<U>(value), 16);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return string(buffer, result.ptr);
}

// Shortest round-trip text, then a '.' where the digits have none so that readers type it as a
// float: "1" -> "1.0", "1e+20" -> "1.0e+20".
template <typename T>
string FloatText(T value) {
    // These values are handled first, since the code below would turn them into "nan.0" and
    // "inf.0".
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    string text(buffer, result.ptr);
    if (text.find('.') != string::npos) return text;
    const size_t exponent = text.find('e');
    if (exponent == string::npos) return text + ".0";
    // The fraction has to go before the exponent; appended at the end, it would give "1e+20.0".
    text.insert(exponent, ".0");
    return text;
}
}  // namespace

string ToString(int value, bool hex) { return IntegerText(value, hex); }
string ToString(unsigned int value, bool hex) { return IntegerText(value, hex); }
string ToString(long value, bool hex) { return IntegerText(value, hex); }
string ToString(unsigned long value, bool hex) { return IntegerText(value, hex); }
string ToString(long long value, bool hex) { return IntegerText(value, hex); }
string ToString(unsigned long long value, bool hex) { return IntegerText(value, hex); }
string ToString(bool value) { return value ? "1" : "0"; }
string ToString(float value) { return FloatText(value); }
string ToString(double value) { return FloatText(value); }
