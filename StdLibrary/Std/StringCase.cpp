/*
 * Changes and compares letter case. Narrow strings are converted in place through the C library,
 * while wide strings and the comparison use local templates that fold ASCII letters whatever the
 * locale.
 */
#include "StdLibrary/Std/StringCase.h"

#include <cctype>

namespace StdLib {
namespace {

template <class CharT>
CharT Upper(CharT c) {
    return (c >= CharT('a') && c <= CharT('z')) ? CharT(c - 'a' + 'A') : c;
}
template <class CharT>
CharT Lower(CharT c) {
    return (c >= CharT('A') && c <= CharT('Z')) ? CharT(c - 'A' + 'a') : c;
}

}  // namespace

void ToUpper(std::string& text) {
    // toupper accepts only EOF and unsigned char values, so a byte above 127 must not arrive as a
    // negative char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
void ToLower(std::string& text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
void ToUpper(std::wstring& text) {
    for (wchar_t& c : text) c = Upper(c);
}
void ToLower(std::wstring& text) {
    for (wchar_t& c : text) c = Lower(c);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace StdLib
