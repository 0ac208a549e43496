/*
 * Wraps the platform's code page conversions so that a failure comes back as an empty string, and
 * cuts results at the first zero character.
 */
#include "StdLibrary/Std/StrUtils.h"

#include "engine/platform/CodePage.h"

namespace StrUtils {

std::wstring ANSIToWide(std::string_view text, int codePage) {
    std::wstring wide;
    if (!xPlatform::MultiByteToWide(codePage, text, wide)) return std::wstring();
    // A counted text can hold zeros inside: 'a', 0, 'b' becomes just "a".
    const size_t zero = wide.find(L'\0');
    if (zero != std::wstring::npos) wide.resize(zero);
    return wide;
}

std::string WideToANSI(std::wstring_view text, int codePage) {
    std::string narrow;
    if (!xPlatform::WideToMultiByte(codePage, text, narrow)) return std::string();
    const size_t zero = narrow.find('\0');
    if (zero != std::string::npos) narrow.resize(zero);
    return narrow;
}

}  // namespace StrUtils
