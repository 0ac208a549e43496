/*
 * Checks Base64 in both directions and the conversion of text between code pages, UTF-8 and wide
 * strings. One Encoding object serves many conversions in a row, so results and lengths are preset
 * to stale values to show that each call overwrites them. Conversions without a string parameter
 * leave their text in the object's own buffer, which grows when a longer text needs it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StdLibrary/Std/Base64.h"
#include "StdLibrary/Std/Encoding.h"
#include "StdLibrary/Std/StrUtils.h"
#include "engine/platform/CodePage.h"

namespace {

// Casts each char to uint8_t, so characters above 0x7F become 128 to 255 whether or not char is
// signed.
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

TEST(Base64, KnownTextsBothWays) {
    struct Case {
        std::string bytes, text;
    };
    // "Man" is 4D 61 6E, which splits into the six-bit values 19, 22, 5 and 46, hence "TWFu". One
    // or two left-over bytes are padded with '='. The binary case passes its length because it
    // starts with a zero byte.
    const Case cases[] = {
        {"Man", "TWFu"}, {"Ma", "TWE="}, {"M", "TQ=="}, {"", ""},
        {std::string("\x00\xFF\xFE\x80", 4), "AP/+gA=="},
        {"any carnal pleasure.", "YW55IGNhcm5hbCBwbGVhc3VyZS4="},
    };
    StdLib::Encoding encoding;
    for (const auto& c : cases) {
        std::string text;
        encoding.EncodeBase64(c.bytes, text);
        EXPECT_EQ(c.text, text);
        encoding.EncodeBase64(Bytes(c.bytes), text);
        EXPECT_EQ(c.text, text);
        std::string decoded = "stale";
        encoding.DecodeBase64(c.text, decoded);
        EXPECT_EQ(c.bytes, decoded);
        std::vector<uint8_t> decodedBytes;
        encoding.DecodeBase64(c.text.data(), c.text.size(), decodedBytes);
        EXPECT_EQ(Bytes(c.bytes), decodedBytes);
    }
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    std::string text;
    encoding.EncodeBase64(all.data(), all.size(), text);
    // 256 bytes make 85 full groups and one left-over byte: 86 groups of four characters, 344 in
    // all, with no line breaks put in.
    EXPECT_EQ(344u, text.size());
    EXPECT_EQ(std::string::npos, text.find('\n'));
    std::vector<uint8_t> back;
    encoding.DecodeBase64(text, back);
    EXPECT_EQ(all, back);
    // A null pointer is treated as no data even with a count of 5, and the previous 344 characters
    // are cleared.
    encoding.EncodeBase64(nullptr, 5, text);
    EXPECT_EQ("", text);
}

// In "TW\nu" the values are 19, 22, 0 and 46, which join to the bytes 4D 60 2E. Only full groups
// of four are decoded, so "TWF" gives nothing and the fifth character of "TWFuT" is left out.
TEST(Base64, MalformedTextDecodesByTheLenientRules) {
    using V = std::vector<uint8_t>;
    // A line break inside a group is the value 0 and keeps its place.
    EXPECT_EQ((V{0x4D, 0x60, 0x2E}), StdLib::Base64::Decode("TW\nu", 4));  // T W 0 u
    // The fifth character of a 5-character text is not decoded.
    EXPECT_EQ(Bytes("Man"), StdLib::Base64::Decode("TWFuT", 5));
    EXPECT_EQ(V{}, StdLib::Base64::Decode("TWF", 3));
    EXPECT_EQ(V{}, StdLib::Base64::Decode(nullptr, 4));
    // More '=' than the groups can give up: nothing, never a negative size.
    EXPECT_EQ(V{}, StdLib::Base64::Decode("====", 4));
    // Three groups could hold nine bytes, but ten '=' signs would take off more than that.
    EXPECT_EQ(V{}, StdLib::Base64::Decode("TQ==========", 12));
    // Blanks and foreign bytes never reach past the input.
    const std::string junk("\xFF\x80 \t*%\x01", 7);
    // Seven characters contain one full group, so three bytes come out and the last three
    // characters are ignored.
    EXPECT_EQ(3u, StdLib::Base64::Decode(junk.data(), junk.size()).size());
}

TEST(Encoding, CodePagesRoundTripThroughUtf8AndWide) {
    struct Case {
        int codePage;
        std::string ansi;  // text in the code page
        std::string utf8;
        std::wstring wide;
    };
    // Example from page 1252: byte 80 is the euro sign U+20AC, in UTF-8 E2 82 AC. Page 3 leaves
    // UTF-8 text unchanged, and -7 maps these letters as 1252 does. Some literals are split
    // because a hex escape would otherwise take the following letter 'e' as another digit.
    const Case cases[] = {
        {1251, "\xD1\xF2\xEE\xEB\xE8\xF6\xE0 \xB8\xEB\xEA\xE0", "\xD0\xA1\xD1\x82\xD0\xBE\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0 \xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0",
         L"\u0421\u0442\u043E\u043B\u0438\u0446\u0430 \u0451\u043B\u043A\u0430"},
        {1252, "Cr\xE8me br\xFBl\xE9" "e \x80\x93\xDF", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e \xE2\x82\xAC\xE2\x80\x9C\xC3\x9F",
         L"Cr\u00E8me br\u00FBl\u00E9e \u20AC\u201C\u00DF"},
        {-7, "\xC5ngstr\xF6m", "\xC3\x85ngstr\xC3\xB6m", L"\u00C5ngstr\u00F6m"},
        {3, "\xD0\x96 \xC3\xA9", "\xD0\x96 \xC3\xA9", L"\u0416 \u00E9"},
    };
    StdLib::Encoding encoding;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        int length = -1;
        ASSERT_TRUE(encoding.ANSIToUTF8(c.ansi, c.codePage, length));
        EXPECT_EQ(c.utf8, std::string(encoding.Text(), static_cast<size_t>(length)));
        // The length leaves out the terminator, which is present right behind the text.
        EXPECT_EQ('\0', encoding.Text()[length]);
        std::string ansi;
        EXPECT_TRUE(encoding.UTF8ToANSI(c.utf8.data(), static_cast<int>(c.utf8.size()), c.codePage, ansi));
        EXPECT_EQ(c.ansi, ansi);

        const std::wstring wide = StrUtils::ANSIToWide(c.ansi, c.codePage);
        EXPECT_EQ(c.wide, wide);
        EXPECT_EQ(c.ansi, StrUtils::WideToANSI(wide, c.codePage));
        EXPECT_EQ(c.utf8, StrUtils::WideToANSI(wide, xPlatform::CP_UTF8));
    }
    EXPECT_EQ(L"\u0416", StrUtils::ANSIToWide("\xD0\x96"));  // the system's own text is UTF-8
}

TEST(Encoding, EmptyUnknownAndInvalidInput) {
    StdLib::Encoding encoding;
    int length = 9;
    // Empty input counts as a failure: the result is false, the length is set to 0 and the buffer
    // holds an empty string.
    EXPECT_FALSE(encoding.ANSIToUTF8("", 1252, length));
    EXPECT_EQ(0, length);
    EXPECT_STREQ("", encoding.Text());
    std::string result = "stale";
    EXPECT_FALSE(encoding.ANSIToUTF8("abc", 437, result));  // a code page this system lacks
    EXPECT_EQ("", result);
    length = 9;
    EXPECT_FALSE(encoding.UTF8ToANSI(nullptr, 3, 1252, length));
    EXPECT_EQ(0, length);
    // The text ends at its first zero byte although the count says 3, so this is empty input too.
    EXPECT_FALSE(encoding.UTF8ToANSI("", 3, 1252, length));
    EXPECT_FALSE(encoding.UTF8ToANSI("abc", 0, 1252, length));
    EXPECT_FALSE(encoding.UTF8ToANSI("abc", 3, 437, result));
    EXPECT_EQ("", result);
    // Invalid UTF-8 is replaced as the platform's converter replaces it; a character that the
    // target page lacks becomes '?'.
    EXPECT_TRUE(encoding.UTF8ToANSI("a\xFF" "b", 3, 3, result));
    EXPECT_EQ("a\xEF\xBF\xBD" "b", result);
    // Three bytes are two characters: the Cyrillic letter has no place in page 1252 and becomes
    // one '?', not one for each of its bytes.
    EXPECT_TRUE(encoding.UTF8ToANSI("\xD0\x96x", 3, 1252, result));
    EXPECT_EQ("?x", result);
    EXPECT_EQ(L"", StrUtils::ANSIToWide("", 1252));
    EXPECT_EQ(L"", StrUtils::ANSIToWide("abc", 437));
    EXPECT_EQ("", StrUtils::WideToANSI(L"", 1251));
    EXPECT_EQ("ab", StrUtils::WideToANSI(std::wstring(L"ab\0cd", 5), 1252));  // up to the first zero
}

TEST(Encoding, LongTextGrowsTheBufferInSteps) {
    StdLib::Encoding encoding;
    EXPECT_EQ(2048u, encoding.Buffer().Size());
    const std::string text(3000, '\xE9');
    int length = 0;
    ASSERT_TRUE(encoding.ANSIToUTF8(text, 1252, length));
    EXPECT_EQ(6000, length);
    // Each of the 3000 characters takes two bytes in UTF-8. The 6000 bytes and the terminator do
    // not fit in 2048 or 4096, so the buffer ends at three steps of 2048.
    EXPECT_EQ(6144u, encoding.Buffer().Size());
    std::string expected;
    for (int i = 0; i < 3000; ++i) expected += "\xC3\xA9";
    EXPECT_EQ(expected, std::string(encoding.Text(), static_cast<size_t>(length)));
    std::string back;
    EXPECT_TRUE(encoding.UTF8ToANSI(expected.data(), static_cast<int>(expected.size()), 1252, back));
    EXPECT_EQ(text, back);
}

}  // namespace
