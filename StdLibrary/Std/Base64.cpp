/*
 * Converts between bytes and Base64 text in groups of three bytes and four characters, each
 * character carrying six bits. Encode fills a short last group with zero bytes and then writes '='
 * over the surplus characters; Decode turns each full group into three bytes and cuts the surplus
 * off at the end.
 */
#include "StdLibrary/Std/Base64.h"

namespace StdLib::Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

uint8_t Value(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c - 'A');
    if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 26);
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0' + 52);
    if (c == '+') return 62;
    if (c == '/') return 63;
    return 0;  // '=' and anything outside the alphabet
}

}  // namespace

std::string Encode(const uint8_t* bytes, size_t count) {
    std::string text;
    if (bytes == nullptr || count == 0) return text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((count + 2) / 3 * 4);
    for (size_t i = 0; i < count; i += 3) {
        const uint32_t b0 = bytes[i];
        const uint32_t b1 = i + 1 < count ? bytes[i + 1] : 0;
        const uint32_t b2 = i + 2 < count ? bytes[i + 2] : 0;
        const uint32_t group = (b0 << 16) | (b1 << 8) | b2;
        text.push_back(kAlphabet[(group >> 18) & 0x3F]);
        text.push_back(kAlphabet[(group >> 12) & 0x3F]);
        text.push_back(kAlphabet[(group >> 6) & 0x3F]);
        text.push_back(kAlphabet[group & 0x3F]);
    }
    // The outer % 3 turns the 3 of a full last group into 0. A count of 4 leaves one byte over and
    // gives (3 - 1) % 3 = 2 signs.
    const size_t padding = (3 - count % 3) % 3;
    for (size_t i = 0; i < padding; ++i) text[text.size() - 1 - i] = '=';
    return text;
}

std::vector<uint8_t> Decode(const char* text, size_t count) {
    std::vector<uint8_t> bytes;
    if (text == nullptr || count == 0) return bytes;
    size_t padding = 0;
    for (size_t i = 0; i < count; ++i)
        if (text[i] == '=') ++padding;
    const size_t groups = count / 4;
    bytes.reserve(groups * 3);
    for (size_t g = 0; g < groups; ++g) {
        const uint8_t a = Value(text[g * 4]);
        const uint8_t b = Value(text[g * 4 + 1]);
        const uint8_t c = Value(text[g * 4 + 2]);
        const uint8_t d = Value(text[g * 4 + 3]);
        // The casts drop the bits that belong to the byte before: "TWFu" has the values 19, 22, 5
        // and 46 and gives 77, 97 and 110.
        bytes.push_back(static_cast<uint8_t>((a << 2) | (b >> 4)));
        bytes.push_back(static_cast<uint8_t>((b << 4) | (c >> 2)));
        bytes.push_back(static_cast<uint8_t>((c << 6) + d));
    }
    // More '=' than the groups can give up would make the length negative: nothing is left.
    bytes.resize(padding >= bytes.size() ? 0 : bytes.size() - padding);
    return bytes;
}

}  // namespace StdLib::Base64
