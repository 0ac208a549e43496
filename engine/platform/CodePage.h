#pragma once
// Conversions between 8-bit text in a code page and wide text, as the code-page functions of the
// original platform made them. The "ANSI" code page of this system is UTF-8: every 8-bit string in
// memory is UTF-8, and the other code pages occur only in files that declare them.
//
// Wide text is std::wstring in memory (32-bit wchar_t, one character per code point) and UTF-16
// wherever it is stored or sent; ToUTF16 and FromUTF16 cross that border.
#include <cstddef>
#include <string>
#include <string_view>

namespace xPlatform {

// Code page numbers as callers pass them.
constexpr int CP_ACP = 0;           // the process's ANSI code page: UTF-8 here
constexpr int CP_THREAD_ACP = 3;    // the thread's ANSI code page: UTF-8 here
constexpr int CP_UTF8 = 65001;
constexpr int CP_WINDOWS_1251 = 1251;  // Cyrillic
constexpr int CP_WINDOWS_1252 = 1252;  // Western
constexpr int CP_WESTERN_ALIAS = -7;   // some tables carry -7 for Western; read as 1252

// True for the code pages listed above.
bool IsKnownCodePage(int codePage);

// 8-bit text in the code page to wide text. Invalid UTF-8 becomes U+FFFD; a byte that a Windows
// code page leaves undefined becomes the character of the same value (U+0081 ...), so every byte
// string survives a round trip. False, with the result empty, only for an unknown code page.
bool MultiByteToWide(int codePage, std::string_view text, std::wstring& result);

// The bytes of the character at the front of UTF-8 text as MultiByteToWide counts characters: a
// valid sequence, or an invalid stretch (a lead byte and the continuation bytes after it, at most
// as many as the lead announces) that becomes one U+FFFD. 0 for empty text.
std::size_t Utf8CharacterLength(std::string_view text);

// Wide text to 8-bit text in the code page. A character the code page cannot hold becomes '?'
// (a value that is no character at all becomes U+FFFD in UTF-8). False, with the result empty,
// only for an unknown code page.
bool WideToMultiByte(int codePage, std::wstring_view text, std::string& result);

// Wide text to and from its stored form, UTF-16 code units (written little-endian by whoever
// stores them). Values that are no character, and lone surrogates, become U+FFFD.
std::u16string ToUTF16(std::wstring_view text);
std::wstring FromUTF16(std::u16string_view text);

}  // namespace xPlatform
