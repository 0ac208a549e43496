/*
 * Converts text between UTF-8 and windows-1251 by way of wide characters, and copies pure ASCII as
 * it is, since both encodings share those bytes.
 */
#include "txml/FileCodePage.h"

#include <string_view>

#include "engine/platform/CodePage.h"

namespace TXML::FileCodePage {

// Empty input counts as ASCII, so Convert gives an empty result without a conversion.
bool IsAscii(const char* data, size_t len) {
    for (size_t i = 0; i < len; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    }
    return true;
}

namespace {
void Convert(int from, int to, const char* data, size_t len, std::string& out) {
    if (IsAscii(data, len)) {
        out.assign(data, len);
        return;
    }
    std::wstring wide;
    xPlatform::MultiByteToWide(from, std::string_view(data, len), wide);
    xPlatform::WideToMultiByte(to, wide, out);
}
}  // namespace

void FromFile(const char* data, size_t len, std::string& out) {
    Convert(xPlatform::CP_WINDOWS_1251, xPlatform::CP_UTF8, data, len, out);
}

void ToFile(const char* data, size_t len, std::string& out) {
    Convert(xPlatform::CP_UTF8, xPlatform::CP_WINDOWS_1251, data, len, out);
}

}  // namespace TXML::FileCodePage
