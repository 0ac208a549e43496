#pragma once
// Text a library or a file made, said in a line of the game's: what it holds outside printable
// ASCII (control bytes, a line feed, bytes of no valid UTF-8 character) would break the line or the
// log it goes to, so such bytes are shown as "\xHH".
#include <string>
#include <string_view>

namespace xPlatform {

// The text with every byte outside 0x20..0x7E shown as "\x" and two upper-case hex digits.
std::string PrintableText(std::string_view text);

}  // namespace xPlatform
