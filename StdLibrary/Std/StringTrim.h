#pragma once
// Stripping a set of characters from the ends of a string, in place. A null set strips nothing.
#include <string>

namespace StdLib {

void Trim(std::string& text, const char* characters);
void TrimLeft(std::string& text, const char* characters);
void TrimRight(std::string& text, const char* characters);
void Trim(std::wstring& text, const wchar_t* characters);
void TrimLeft(std::wstring& text, const wchar_t* characters);
void TrimRight(std::wstring& text, const wchar_t* characters);

}  // namespace StdLib
