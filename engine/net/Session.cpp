#include "engine/net/Session.h"

#include <cstdio>

#include "engine/net/Library.h"
#include "engine/net/Service.h"

namespace Game::Multiplayer {

namespace {
// Byte order of the text: the first word and the two half-words are little-endian in memory.
constexpr int ORDER[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int DASH_AFTER = 0b0000001010101000;  // after bytes 3, 5, 7, 9 of the text order

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

string GUIDToStr(const GUID& guid) {
    static const char* digits = "0123456789abcdef";
    string text;
    for (int i = 0; i < 16; ++i) {
        const uint8_t b = guid[static_cast<size_t>(ORDER[i])];
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
        if (DASH_AFTER & (1 << i)) text.push_back('-');
    }
    return text;
}

bool StrToGUID(const string& text, GUID& guid) {
    if (text.size() != 36) return false;
    GUID read{};
    size_t at = 0;
    for (int i = 0; i < 16; ++i) {
        const int high = Hex(text[at]), low = Hex(text[at + 1]);
        if (high < 0 || low < 0) return false;
        read[static_cast<size_t>(ORDER[i])] = static_cast<uint8_t>(high * 16 + low);
        at += 2;
        if (DASH_AFTER & (1 << i)) {
            if (text[at] != '-') return false;
            ++at;
        }
    }
    guid = read;
    return true;
}

GUID InvalidTransferSessionID() { return GUID{}; }

const FoundSession* Service::FindSession(const GUID& id) const {
    const auto& found = Library::Current().found;
    auto it = found.find(id);
    return it == found.end() ? nullptr : &it->second;
}

Service* Service::FindService(int type) {
    static Service sessions;
    static Service bots;
    // The library lets the kingdom bot play a peer's kingdom (its commands are user actions like a
    // player's), over the network and between the peers of this process alike.
    if (type == BOTS) return &bots;
    return type == SESSIONS ? &sessions : nullptr;
}

}  // namespace Game::Multiplayer
