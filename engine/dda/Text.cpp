/*
 * Folds ASCII case for name matching, either into a new string or character by character during a
 * comparison.
 */
#include "engine/dda/Text.h"

namespace xDda {

namespace {
// Independent of locale; bytes outside A to Z pass unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

string LowerCase(std::string_view text) {
    string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace xDda
