/*
 * Converts 8-bit text to and from wide text with iconv, and wide text to and from UTF-16 by hand.
 * The iconv conversions run in chunks on a descriptor opened for the one call. When iconv stops at
 * something it refuses, the loop puts in a substitute, steps over the input concerned and resumes,
 * so bad text does not end the conversion. Only an unknown code page or a descriptor that cannot
 * be opened returns false.
 */
#include "engine/platform/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace xPlatform {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// The iconv name of a code page, or null for one this system does not know.
const char* IconvName(int codePage) {
    switch (codePage) {
        case CP_ACP:
        case CP_THREAD_ACP:
        case CP_UTF8:
            return "UTF-8";
        case CP_WINDOWS_1251:
            return "CP1251";
        case CP_WINDOWS_1252:
        case CP_WESTERN_ALIAS:
            return "CP1252";
        default:
            return nullptr;
    }
}

bool IsUtf8(const char* name) { return std::strcmp(name, "UTF-8") == 0; }

// One conversion descriptor, closed on every path.
class IconvHandle {
public:
    // iconv_open takes the target encoding first and the source second.
    IconvHandle(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (Valid()) iconv_close(m_cd);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    // iconv_open reports failure as -1 cast to the handle type, not as null, so closing must be
    // guarded by this test.
    bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }
    // A call with null buffers puts the descriptor back in its initial state, ready to go on after
    // a refused sequence.
    void Reset() const { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t m_cd;
};

// Windows single-byte code pages give their few undefined bytes the character of the same value;
// iconv refuses them. This tells whether a byte is one of those.
bool IsUndefinedByte(const char* name, unsigned char byte) {
    // The byte is tried on a descriptor of its own, so the caller's running conversion is not
    // disturbed. A refusal here means the code page gives the byte no character.
    IconvHandle handle("WCHAR_T", name);
    if (!handle.Valid()) return false;
    char in[1] = {static_cast<char>(byte)};
    char* inPtr = in;
    size_t inLeft = 1;
    wchar_t out[2];
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof(out);
    return iconv(handle.Get(), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1);
}

}  // namespace

bool IsKnownCodePage(int codePage) { return IconvName(codePage) != nullptr; }

// A cut or invalid sequence is its lead byte with the continuation bytes that follow it, so that
// it gives one replacement character; a valid sequence is measured the same way.
std::size_t Utf8CharacterLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    // Bytes that start no valid sequence (stray continuation bytes, C0, C1, F5 and above) keep the
    // length 1. For E2 82 41 the lead announces 3, but 41 is no continuation byte, so the length
    // is 2 and the 'A' is read on its own.
    std::size_t expected = 1;
    if (lead >= 0xC2 && lead <= 0xDF) expected = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) expected = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) expected = 4;
    std::size_t length = 1;
    while (length < expected && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

bool MultiByteToWide(int codePage, std::string_view text, std::wstring& result) {
    result.clear();
    const char* name = IconvName(codePage);
    if (name == nullptr) return false;
    if (text.empty()) return true;
    IconvHandle handle("WCHAR_T", name);
    if (!handle.Valid()) return false;

    const bool utf8 = IsUtf8(name);
    char* in = const_cast<char*>(text.data());  // iconv does not write through its input pointer
    size_t inLeft = text.size();
    wchar_t chunk[256];
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(chunk);
        size_t outLeft = sizeof(chunk);
        // iconv moves the input pointer and count past what it converted, so after a refusal they
        // stand at the offending sequence.
        const size_t status = iconv(handle.Get(), &in, &inLeft, &out, &outLeft);
        // Saved at once, because the append below may allocate and change errno.
        const int error = errno;
        // Whatever was converted before a stop is kept, also on an error.
        result.append(chunk, (sizeof(chunk) - outLeft) / sizeof(wchar_t));
        // E2BIG only means that the chunk is full: the next round goes on with an empty one.
        if (status != static_cast<size_t>(-1) || error == E2BIG) continue;
        // An invalid or cut sequence: replace it the way the original platform did and go on.
        if (utf8) {
            // At least 1 here, since input remains, so the loop moves forward on each refusal.
            const size_t skip = Utf8CharacterLength(std::string_view(in, inLeft));
            result.push_back(kReplacement);
            in += skip;
            inLeft -= skip;
        } else {
            // The step through unsigned char keeps bytes above 0x7F from being sign-extended: 0x81
            // becomes U+0081.
            result.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*in)));
            ++in;
            --inLeft;
        }
        handle.Reset();
    }
    return true;
}

bool WideToMultiByte(int codePage, std::wstring_view text, std::string& result) {
    result.clear();
    const char* name = IconvName(codePage);
    if (name == nullptr) return false;
    if (text.empty()) return true;
    IconvHandle handle(name, "WCHAR_T");
    if (!handle.Valid()) return false;

    const bool utf8 = IsUtf8(name);
    char* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text.data()));
    // iconv counts bytes, not characters, on both sides.
    size_t inLeft = text.size() * sizeof(wchar_t);
    char chunk[1024];
    while (inLeft > 0) {
        char* out = chunk;
        size_t outLeft = sizeof(chunk);
        const size_t status = iconv(handle.Get(), &in, &inLeft, &out, &outLeft);
        const int error = errno;
        result.append(chunk, sizeof(chunk) - outLeft);
        if (status != static_cast<size_t>(-1) || error == E2BIG) continue;
        if (inLeft < sizeof(wchar_t)) break;  // cannot happen with whole characters
        wchar_t c;
        // The input pointer stands at the refused character, which is copied out to choose its
        // substitute.
        std::memcpy(&c, in, sizeof(c));
        if (utf8) {
            result += "\xEF\xBF\xBD";
        } else if (c >= 0x80 && c <= 0xFF && IsUndefinedByte(name, static_cast<unsigned char>(c))) {
            // The reverse of the fallback in MultiByteToWide: U+0081 goes back to byte 0x81 where
            // the code page leaves that byte undefined. Where the byte has a character of its own,
            // as 0x80 has in 1252, the result is '?' instead.
            result.push_back(static_cast<char>(c));
        } else {
            result.push_back('?');
        }
        in += sizeof(wchar_t);
        inLeft -= sizeof(wchar_t);
        handle.Reset();
    }
    return true;
}

std::u16string ToUTF16(std::wstring_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (const wchar_t wc : text) {
        // Unsigned, so that a negative wchar_t also fails the range test below.
        auto c = static_cast<uint32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c >= 0x10000) {
            // The 20 bits left are split into two halves: U+1F600 gives 0xF600, then 0xD800 + 0x3D
            // and 0xDC00 + 0x200, the pair D83D DE00.
            c -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(c));
        }
    }
    return result;
}

std::wstring FromUTF16(std::u16string_view text) {
    std::wstring result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            const uint32_t c = 0x10000 + ((static_cast<uint32_t>(unit) - 0xD800) << 10) +
                               (static_cast<uint32_t>(text[i + 1]) - 0xDC00);
            result.push_back(static_cast<wchar_t>(c));
            // The low surrogate was used with the high one, so it must not be read again as a lone
            // one.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            result.push_back(kReplacement);
        } else {
            result.push_back(static_cast<wchar_t>(unit));
        }
    }
    return result;
}

}  // namespace xPlatform
