#include "Localization/KeyConvert.h"

#include <cstring>

#include "Localization/NamedCheck.h"

namespace Localization {
namespace {

struct KeyCharTable {
    bool flags[256] = {};
    KeyCharTable() {
        for (int c = '0'; c <= '9'; ++c) flags[c] = true;
        for (int c = 'A'; c <= 'Z'; ++c) flags[c] = true;
        for (int c = 'a'; c <= 'z'; ++c) flags[c] = true;
        flags[static_cast<unsigned char>('_')] = true;
    }
};
const KeyCharTable kKeyChars;

}  // namespace

void KeyConvertForward(const char* originalKey, int len, std::string& out) {
    LOC_CHECK_EX(std::strlen(originalKey) == static_cast<size_t>(len), "strlen(originalKey) == len",
                 "Expected key length not equals real");
    out.resize(static_cast<size_t>(len));
    for (int i = 0; i < len; ++i) {
        unsigned char c = static_cast<unsigned char>(originalKey[i]);
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        out[static_cast<size_t>(i)] = static_cast<char>(c ^ kKeyConstant);
    }
}

std::string KeyConvertBack(const char* converted, int len) {
    std::string key(static_cast<size_t>(len), '\0');
    for (int i = 0; i < len; ++i)
        key[static_cast<size_t>(i)] = static_cast<char>(static_cast<unsigned char>(converted[i]) ^ kKeyConstant);
    return key;
}

void CombineValue(const char* bytes, int len, char* out) {
    for (int i = 0; i < len; ++i) out[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ kValueConstant);
}

bool IsKeyChar(unsigned char c) { return kKeyChars.flags[c]; }

}  // namespace Localization
