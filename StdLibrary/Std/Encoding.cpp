/*
 * Converts text between code pages by way of wide characters, and offers Base64 coding for strings
 * and byte vectors. The text conversions leave their result NUL-terminated in m_text and report
 * its length; the overloads with a string result copy it from there. The next conversion on the
 * same object overwrites m_text, so a result needed longer must be copied first.
 */
#include "StdLibrary/Std/Encoding.h"

#include <cstring>

#include "StdLibrary/Std/Base64.h"
#include "engine/platform/CodePage.h"

namespace StdLib {

Encoding::Encoding() : m_text(512) {
    m_text.GrowTo(2048);
    m_text.Data()[m_text.Size() - 1] = '\0';
}

// Replaces the previous result with an empty one, so the string overloads can copy from m_text
// without looking at whether the conversion succeeded.
void Encoding::SetEmpty(int& length) {
    m_text.GrowTo(1);
    m_text.Data()[0] = '\0';
    length = 0;
}

bool Encoding::Convert(const char* text, size_t count, int from, int to, int& length) {
    std::string converted;
    // The chain stops at the first step that fails or yields nothing, so the second conversion is
    // not called with an empty m_wide, and an empty result counts as a failure.
    if (!xPlatform::MultiByteToWide(from, std::string_view(text, count), m_wide) || m_wide.empty() ||
        !xPlatform::WideToMultiByte(to, m_wide, converted) || converted.empty()) {
        SetEmpty(length);
        return false;
    }
    // One byte more than the text, for the terminator, which length does not count.
    m_text.GrowTo(converted.size() + 1);
    std::memcpy(m_text.Data(), converted.data(), converted.size());
    m_text.Data()[converted.size()] = '\0';
    length = static_cast<int>(converted.size());
    return true;
}

bool Encoding::ANSIToUTF8(const std::string& text, int codePage, int& length) {
    // Empty text answers false as well, so false alone does not tell a caller that a conversion
    // was tried and failed.
    if (text.empty()) {
        SetEmpty(length);
        return false;
    }
    return Convert(text.data(), text.size(), codePage, xPlatform::CP_UTF8, length);
}

bool Encoding::ANSIToUTF8(const std::string& text, int codePage, std::string& result) {
    int length = 0;
    const bool converted = ANSIToUTF8(text, codePage, length);
    // Copied by length, not up to a NUL, so zero bytes inside the converted text are kept.
    result.assign(m_text.Data(), static_cast<size_t>(length));
    return converted;
}

bool Encoding::UTF8ToANSI(const char* utf8, int count, int codePage, int& length) {
    // Only a NUL at the very start makes the input count as empty; otherwise all count bytes are
    // handed on, later NULs included.
    if (utf8 == nullptr || utf8[0] == '\0' || count <= 0) {
        SetEmpty(length);
        return false;
    }
    return Convert(utf8, static_cast<size_t>(count), xPlatform::CP_UTF8, codePage, length);
}

bool Encoding::UTF8ToANSI(const char* utf8, int count, int codePage, std::string& result) {
    int length = 0;
    const bool converted = UTF8ToANSI(utf8, count, codePage, length);
    result.assign(m_text.Data(), static_cast<size_t>(length));
    return converted;
}

void Encoding::EncodeBase64(const uint8_t* bytes, size_t count, std::string& result) {
    result = Base64::Encode(bytes, count);
}

void Encoding::EncodeBase64(const std::vector<uint8_t>& bytes, std::string& result) {
    result = Base64::Encode(bytes.data(), bytes.size());
}

void Encoding::EncodeBase64(const std::string& bytes, std::string& result) {
    result = Base64::Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void Encoding::DecodeBase64(const char* text, size_t count, std::vector<uint8_t>& result) {
    result = Base64::Decode(text, count);
}

void Encoding::DecodeBase64(const std::string& text, std::vector<uint8_t>& result) {
    result = Base64::Decode(text.data(), text.size());
}

void Encoding::DecodeBase64(const char* text, size_t count, std::string& result) {
    const std::vector<uint8_t> bytes = Base64::Decode(text, count);
    // Decoded bytes may contain zeros; copying the whole range keeps them in the string.
    result.assign(bytes.begin(), bytes.end());
}

void Encoding::DecodeBase64(const std::string& text, std::string& result) {
    DecodeBase64(text.data(), text.size(), result);
}

}  // namespace StdLib
