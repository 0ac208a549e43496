#pragma once
#include <string>

namespace StdLib {

// The text between two '"'; nothing inside is escaped. A null C string counts as empty.
std::string QuoteString(const std::string& text);
std::string QuoteString(const char* text);
std::wstring QuoteString(const std::wstring& text);
std::wstring QuoteString(const wchar_t* text);

}  // namespace StdLib
