/*
 * Normalises name text byte by byte and joins two names with a single slash between them; eName
 * builds on both, so its stored text compares as a plain string.
 */
#include "engine/io/Name.h"

namespace xIo {

std::string NormalizeName(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\\') c = '/';
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string JoinName(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    const bool aSlash = a.back() == '/';
    const bool bSlash = b.front() == '/';
    std::string out(a);
    // Both sides carry the slash, so one is dropped: "a/" and "/b" give "a/b".
    if (aSlash && bSlash) out.append(b.substr(1));
    else if (aSlash || bSlash) out.append(b);
    else out.append("/").append(b);
    return out;
}

}  // namespace xIo
