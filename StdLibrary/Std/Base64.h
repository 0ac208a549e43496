#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding) on one line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace StdLib::Base64 {

// 4 * ceil(count / 3) characters; empty for null or empty input.
std::string Encode(const uint8_t* bytes, size_t count);

// Lenient decoding of text this library wrote: a character outside the alphabet (a line break,
// a blank) counts as the value 0 and keeps its place in the group, characters after the last
// full group of four are ignored, and each '=' anywhere takes one byte off the result. Never
// reads or writes past the input, whatever it holds.
std::vector<uint8_t> Decode(const char* text, size_t count);

}  // namespace StdLib::Base64
