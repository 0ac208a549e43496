#pragma once
// Text from a file, a console line or a peer quoted in a message is cut to a fixed length, so
// that no input can make a message of any size. The cut never falls inside a UTF-8 character.
#include <cstddef>
#include <string>
#include <string_view>

namespace xPlatform {

// The text itself when it is at most `limit` bytes long; otherwise its first bytes (at most
// `limit`, backing off a character the cut would split) followed by "...". Line breaks are shown
// as "\n" and "\r", so the message stays on one line.
std::string CutText(std::string_view text, std::size_t limit);
// The same for a message whose cause comes last (a loader's report ends in what went wrong): a
// text over `limit` keeps its start and its end with "..." between, `limit` bytes in all, no cut
// inside a UTF-8 character.
std::string CutTextKeepingEnd(std::string_view text, std::size_t limit);

}  // namespace xPlatform
