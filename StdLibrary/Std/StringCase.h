#pragma once
// Case conversion in place, and comparison without regard to case. Only A-Z and a-z change: the
// system sets no locale, and bytes of UTF-8 sequences (and wide characters beyond ASCII) must stay
// as they are.
#include <string>
#include <string_view>

namespace StdLib {

void ToUpper(std::string& text);
void ToLower(std::string& text);
void ToUpper(std::wstring& text);
void ToLower(std::wstring& text);

// Whether the texts are equal once A-Z are folded to a-z (the C library's _stricmp in the C locale).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace StdLib
