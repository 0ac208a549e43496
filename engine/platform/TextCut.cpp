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

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

std::string CutTextKeepingEnd(std::string_view text, std::size_t limit) {
    static constexpr std::string_view ELLIPSIS = "...";
    if (text.size() <= limit) return OnOneLine(text);
    const std::size_t kept = limit > ELLIPSIS.size() ? limit - ELLIPSIS.size() : 0;
    std::size_t head = kept / 2;
    for (int i = 0; i < 3 && head > 0 && Continuation(text[head]); ++i) --head;
    std::size_t tail = text.size() - (kept - kept / 2);
    for (int i = 0; i < 3 && tail < text.size() && Continuation(text[tail]); ++i) ++tail;
    return OnOneLine(text.substr(0, head)) + std::string(ELLIPSIS) + OnOneLine(text.substr(tail));
}

std::string CutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return OnOneLine(text);
    std::size_t cut = limit;
    // Back to the start of the character the cut falls in (at most three continuation bytes); a
    // text that is not UTF-8 loses at most three more bytes.
    for (int i = 0; i < 3 && cut > 0 && Continuation(text[cut]); ++i) --cut;
    return OnOneLine(text.substr(0, cut)) + "...";
}

}  // namespace xPlatform
