#include "txml/QuotedText.h"

namespace TXML {

namespace {
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
}  // namespace

std::string QuotedText(std::string_view text) {
    if (text.size() <= kQuotedTextLimit)
        return std::string(text);
    std::size_t cut = kQuotedTextLimit;
    // Back to the start of the character the cut falls in (at most three continuation bytes);
    // a text that is not UTF-8 loses at most three more bytes.
    for (int i = 0; i < 3 && cut > 0 && IsUtf8Continuation(text[cut]); ++i)
        --cut;
    std::string quoted(text.substr(0, cut));
    quoted.append("...");
    return quoted;
}

}  // namespace TXML
