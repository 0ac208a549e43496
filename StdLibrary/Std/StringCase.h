#pragma once
// Case conversion in place. Only A-Z and a-z change: the system sets no locale, and bytes of
// UTF-8 sequences (and wide characters beyond ASCII) must stay as they are.
#include <string>

namespace StdLib {

void ToUpper(std::string& text);
void ToLower(std::string& text);
void ToUpper(std::wstring& text);
void ToLower(std::wstring& text);

}  // namespace StdLib
