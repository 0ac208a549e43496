#pragma once
// Texts of a file (names, values, attribute texts) quoted in an error message. They are cut, so
// that no file can make a message of any size: the formatter checks the length of what it prints,
// and a name of 64 KiB would fail that check instead of giving the error that names the file.
#include <cstddef>
#include <string>
#include <string_view>

namespace TXML {

// At most this many bytes of a quoted text reach a message.
constexpr std::size_t kQuotedTextLimit = 256;

// The text itself when it is at most kQuotedTextLimit bytes long; otherwise its first bytes,
// never ending inside a UTF-8 character, followed by "...".
std::string QuotedText(std::string_view text);
inline std::string QuotedText(const char* text) { return QuotedText(std::string_view(text != nullptr ? text : "")); }

}  // namespace TXML
