/*
 * Turns numbers and booleans into narrow or wide text. Integers use the standard library's
 * conversions, while floats are formatted printf-style.
 */
#include "StdLibrary/Std/NumberText.h"

#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/StrUtils.h"
#include "engine/platform/CodePage.h"

namespace StdLib {

std::string IntToString(int value) { return std::to_string(value); }
std::string IntToDecimalString(int value) { return std::to_string(value); }
std::string LongToString(long value) { return std::to_string(value); }
std::wstring IntToWideString(int value) { return std::to_wstring(value); }
std::wstring IntToWideString(unsigned value) { return std::to_wstring(value); }
std::wstring LongToWideString(long value) { return std::to_wstring(value); }

// Formatted at its full length: large magnitudes need more than the 31 characters a fixed
// buffer would give them.
std::string FloatToString(float value) { return FormatString("%.8f", static_cast<double>(value)); }

// Converts the narrow text instead of formatting again, so both forms show the same digits.
std::wstring FloatToWideString(float value) {
    return StrUtils::ANSIToWide(FloatToString(value), xPlatform::CP_THREAD_ACP);
}

// The star in the format takes its value from `precision`: 2.5 gives "2.50" with 2. By printf's
// rules a negative precision counts as not given, which means six decimals.
std::string FloatToStringPrecision(float value, int precision) {
    return FormatString("%.*f", precision, static_cast<double>(value));
}

std::string BoolToString(bool value) { return value ? "true" : "false"; }
std::wstring BoolToWideString(bool value) { return value ? L"true" : L"false"; }

}  // namespace StdLib
