#pragma once
// Number and boolean texts.
#include <string>

namespace StdLib {

std::string IntToString(int value);
std::string IntToDecimalString(int value);
std::string LongToString(long value);
std::wstring IntToWideString(int value);
std::wstring IntToWideString(unsigned value);
std::wstring LongToWideString(long value);

// "%.8f": eight decimals, never an exponent.
std::string FloatToString(float value);
std::wstring FloatToWideString(float value);
// "%.*f" with the given number of decimals.
std::string FloatToStringPrecision(float value, int precision);

std::string BoolToString(bool value);
std::wstring BoolToWideString(bool value);

}  // namespace StdLib
