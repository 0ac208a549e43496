#include "StdLibrary/Std/UID.h"

#include <charconv>
#include <cstring>

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/FormatString.h"
#include "engine/platform/Guid.h"

namespace StdLib {
namespace {

uint32_t LittleEndianWord(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

}  // namespace

int CreateUID(uint8_t bytes[16]) {
    xPlatform::GuidBytes guid{};
    const int status = xPlatform::CreateGuid(guid);
    if (status == xPlatform::RPC_S_UUID_NO_ADDRESS) FatalError("Cannot create UID for object!");
    for (size_t i = 0; i < guid.size(); ++i) bytes[i] = guid[i];
    return status;
}

int UID::Create() {
    uint8_t bytes[16];
    const int status = CreateUID(bytes);
    for (int i = 0; i < 4; ++i) m_words[i] = LittleEndianWord(bytes + 4 * i);
    return status;
}

std::string UID::ToString() const {
    return FormatString("{%08X %08X %08X %08X}", m_words[0], m_words[1], m_words[2], m_words[3]);
}

std::string UID::ToShortString() const { return FormatString("{+%08X}", m_words[3]); }

bool UID::FromString(const char* text) {
    // Only the braced form, whole: the C library's reading would also take a sign, a "0x", a
    // word beyond 32 bits (cut to its low bits) and anything after the brace, as some other id.
    *this = NullUID;
    if (text == nullptr || *text != '{') return false;
    const char* at = text + 1;
    const char* const end = at + std::strlen(at);
    uint32_t words[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const char* const blanks = at;
        while (*at == ' ' || *at == '\t') ++at;
        if (i > 0 && at == blanks) return false;
        const auto [next, error] = std::from_chars(at, end, words[i], 16);
        if (error != std::errc()) return false;
        at = next;
    }
    if (end - at != 1 || *at != '}') return false;
    *this = UID(words[0], words[1], words[2], words[3]);
    return true;
}

}  // namespace StdLib
