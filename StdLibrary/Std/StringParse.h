#pragma once
// Parsing of counted characters; failure is the boolean result, never an exception.
namespace StdLib {

// count < 0: the whole C string is "true", "yes" or "1" (any case). Otherwise the first `count`
// characters, where only the counts 4, 3 and 1 can match "true", "yes" and "1".
bool StringToBool(const char* text, int count);

// An optionally signed decimal number over exactly `count` characters. On a stray character
// `out` keeps the value read so far (with its sign) and the result is false. No overflow check:
// the value wraps as 32-bit arithmetic.
bool ParseInt(const char* chars, int count, int& out);
// The same with digits 0-9, A-Z / a-z (10 to 35) below `radix`.
bool ParseIntRadix(const char* chars, int count, int& out, int radix);
// One "%f" value read from at most `count` characters.
bool ParseFloat(const char* chars, int count, float& out);

}  // namespace StdLib
