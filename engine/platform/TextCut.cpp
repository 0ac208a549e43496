#include "engine/platform/TextCut.h"

namespace xPlatform {

std::string CutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t cut = limit;
    // Back to the start of the character the cut falls in (at most three continuation bytes); a
    // text that is not UTF-8 loses at most three more bytes.
    for (int i = 0; i < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u; ++i) --cut;
    std::string cutText(text.substr(0, cut));
    cutText.append("...");
    return cutText;
}

}  // namespace xPlatform
