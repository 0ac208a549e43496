#pragma once
// The stored forms of keys and texts. Keys are upper-cased and combined with the key constant,
// texts combined with the value constant, so that keys compare without regard to case and the
// compiled dump holds nothing readable. Both constants are part of the dump format: a dump is
// readable only by a build with the same two values.
#include <cstdint>
#include <string>

namespace Localization {

constexpr unsigned char kKeyConstant = 0x9D;
constexpr unsigned char kValueConstant = 0xB3;

// The converted form of a key of `len` bytes (the # included) into `out`.
void KeyConvertForward(const char* originalKey, int len, std::string& out);
// The readable (upper-case) form of a converted key.
std::string KeyConvertBack(const char* converted, int len);
// Texts are combined byte by byte; the same call encodes and decodes.
void CombineValue(const char* bytes, int len, char* out);

// Letters, digits and the underscore: the characters a key is made of after its #.
bool IsKeyChar(unsigned char c);

}  // namespace Localization
