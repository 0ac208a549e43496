#pragma once
// A converter with reusable work buffers: 8-bit text in a code page to UTF-8 and back, and
// Base64. Each user owns its own object; results left in its buffer stay valid until the next
// call on the same object.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "StdLibrary/Std/GrowCharBuffer.h"

namespace StdLib {

class Encoding {
public:
    Encoding();

    // The UTF-8 form of the text, zero-terminated in Buffer(), its byte count in `length`.
    // False, with the empty text and length 0, for an empty text or an unknown code page.
    bool ANSIToUTF8(const std::string& text, int codePage, int& length);
    // The same as a string (the exact converted bytes); the empty string on failure.
    bool ANSIToUTF8(const std::string& text, int codePage, std::string& result);

    // `count` bytes of UTF-8 to the code page, zero-terminated in Buffer(). False, with the empty
    // text and length 0, for null, empty (first byte zero) or zero-length input, or an unknown
    // code page.
    bool UTF8ToANSI(const char* utf8, int count, int codePage, int& length);
    bool UTF8ToANSI(const char* utf8, int count, int codePage, std::string& result);

    // The buffer that receives the conversions: 2048 characters at first, grown in steps of 512.
    const GrowCharBuffer<char>& Buffer() const { return m_text; }
    const char* Text() const { return m_text.Data(); }

    void EncodeBase64(const uint8_t* bytes, size_t count, std::string& result);
    void EncodeBase64(const std::vector<uint8_t>& bytes, std::string& result);
    void EncodeBase64(const std::string& bytes, std::string& result);

    void DecodeBase64(const char* text, size_t count, std::vector<uint8_t>& result);
    void DecodeBase64(const std::string& text, std::vector<uint8_t>& result);
    void DecodeBase64(const char* text, size_t count, std::string& result);
    void DecodeBase64(const std::string& text, std::string& result);

private:
    // Both directions pass through wide text; `to` is the code page written into the buffer.
    bool Convert(const char* text, size_t count, int from, int to, int& length);
    void SetEmpty(int& length);

    GrowCharBuffer<char> m_text;
    std::wstring m_wide;
};

}  // namespace StdLib
