#pragma once
// The engine's text form of plain values. Floats are written as the shortest decimal that reads
// back to the same value, always with a '.', so that text written by the engine (compiled script
// text, console lines, saved data) keeps floats typed as floats and reads back bit-exact.
#include <cstdint>

#include "engine/core/String.h"

// Decimal text; with hex set, lower-case hexadecimal of the value's bits.
string ToString(int value, bool hex = false);
string ToString(unsigned int value, bool hex = false);
string ToString(long value, bool hex = false);
string ToString(unsigned long value, bool hex = false);
string ToString(long long value, bool hex = false);
string ToString(unsigned long long value, bool hex = false);
// "1" or "0".
string ToString(bool value);
// "1.0", "0.5", "20.0", "-0.0", "1.0e+20"; "nan", "inf", "-inf" for the values that have no digits.
string ToString(float value);
string ToString(double value);
