#include "engine/platform/TextCut.h"

namespace xPlatform {
namespace {

// A damaged file's text keeps its message on one console line: its line breaks are shown as the
// two characters "\n" (and "\r").
std::string OnOneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line;
}

}  // namespace

std::string CutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return OnOneLine(text);
    std::size_t cut = limit;
    // Back to the start of the character the cut falls in (at most three continuation bytes); a
    // text that is not UTF-8 loses at most three more bytes.
    for (int i = 0; i < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u; ++i) --cut;
    return OnOneLine(text.substr(0, cut)) + "...";
}

}  // namespace xPlatform
