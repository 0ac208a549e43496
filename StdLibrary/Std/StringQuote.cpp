/*
 * Puts double quotes around narrow or wide text; the C string overloads build a string and pass it
 * on, so null gives two quotes.
 */
#include "StdLibrary/Std/StringQuote.h"

namespace StdLib {

std::string QuoteString(const std::string& text) { return '"' + text + '"'; }
std::string QuoteString(const char* text) { return QuoteString(std::string(text == nullptr ? "" : text)); }
std::wstring QuoteString(const std::wstring& text) { return L'"' + text + L'"'; }
std::wstring QuoteString(const wchar_t* text) { return QuoteString(std::wstring(text == nullptr ? L"" : text)); }

}  // namespace StdLib
