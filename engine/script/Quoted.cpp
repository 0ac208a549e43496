#include "engine/script/Quoted.h"

namespace xScript {

string Quoted(std::string_view text) {
    string quoted = "\"";
    if (text.size() <= QUOTED_LENGTH) return quoted.append(text).append("\"");
    std::size_t cut = QUOTED_LENGTH;
    // Not inside a UTF-8 character: back off its continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return quoted.append(text.substr(0, cut)).append("...\"");
}

}  // namespace xScript
