#pragma once
// Characters of the interface's UTF-8 text, counted as the fonts count them
// (xPlatform::Utf8CharacterLength): lengths, cuts and the last character are never taken in the
// middle of an encoded character.
#include <cstddef>
#include <string>
#include <string_view>

namespace GUI {

std::size_t CharacterCount(std::string_view text);
// The bytes of the first `count` characters (all of the text when it has fewer).
std::size_t CharacterBytes(std::string_view text, std::size_t count);
// Where the last character begins; 0 for empty text.
std::size_t LastCharacterStart(std::string_view text);
// The bytes of the character at `position` (0 at the end).
std::size_t CharacterLengthAt(std::string_view text, std::size_t position);

}  // namespace GUI
