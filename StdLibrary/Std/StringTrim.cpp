/*
 * Strips characters from the ends of a string through one template for narrow and wide text; the
 * public functions differ only in character type and in the ends they ask for.
 */
#include "StdLibrary/Std/StringTrim.h"

namespace StdLib {
namespace {

template <class CharT>
void TrimSides(std::basic_string<CharT>& text, const CharT* characters, bool left, bool right) {
    // The null test must come before the view is built, since its constructor reads up to a
    // terminator.
    if (text.empty() || characters == nullptr || characters[0] == CharT(0)) return;
    const std::basic_string_view<CharT> set(characters);
    size_t first = 0;
    if (left) {
        first = text.find_first_not_of(set);
        if (first == std::basic_string<CharT>::npos) {
            text.clear();
            return;
        }
    }
    size_t last = text.size() - 1;
    if (right) {
        last = text.find_last_not_of(set);
        // Only a right-only trim can get npos here; a left pass has already cleared a text made
        // wholly of the set.
        if (last == std::basic_string<CharT>::npos || last < first) {
            text.clear();
            return;
        }
    }
    // Both bounds are inclusive: "  ab " trimmed of blanks has first 2 and last 3, so 2 characters
    // stay.
    text = text.substr(first, last - first + 1);
}

}  // namespace

void Trim(std::string& text, const char* characters) { TrimSides(text, characters, true, true); }
void TrimLeft(std::string& text, const char* characters) { TrimSides(text, characters, true, false); }
void TrimRight(std::string& text, const char* characters) { TrimSides(text, characters, false, true); }
void Trim(std::wstring& text, const wchar_t* characters) { TrimSides(text, characters, true, true); }
void TrimLeft(std::wstring& text, const wchar_t* characters) { TrimSides(text, characters, true, false); }
void TrimRight(std::wstring& text, const wchar_t* characters) { TrimSides(text, characters, false, true); }

}  // namespace StdLib
