#pragma once
// Text in memory is UTF-8; a text file that declares windows-1251 holds its names and texts in
// that code page. These convert at the file boundary, and leave pure ASCII (the common case)
// untouched without converting.
#include <cstddef>
#include <string>

namespace TXML::FileCodePage {

bool IsAscii(const char* data, size_t len);
// windows-1251 bytes to UTF-8 (every byte has a character, so nothing is lost).
void FromFile(const char* data, size_t len, std::string& out);
// UTF-8 to windows-1251; a character the code page cannot hold becomes '?'.
void ToFile(const char* data, size_t len, std::string& out);

}  // namespace TXML::FileCodePage
