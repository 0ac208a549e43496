/*
 * Converts text between code pages, wide strings and UTF-16, and checks the results in both
 * directions. Wide and Narrow wrap the two conversions and expect them to succeed, so the tests
 * can compare plain values; unknown code pages are tested on the functions directly. Malformed
 * input must yield a replacement character, not an error, and Utf8CharacterLength must split text
 * just as the conversion does.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/CodePage.h"

namespace {

std::wstring Wide(int codePage, std::string_view text) {
    std::wstring result;
    EXPECT_TRUE(xPlatform::MultiByteToWide(codePage, text, result));
    return result;
}

std::string Narrow(int codePage, std::wstring_view text) {
    std::string result;
    EXPECT_TRUE(xPlatform::WideToMultiByte(codePage, text, result));
    return result;
}

}  // namespace

TEST(CodePage, SamplesCrossEveryCodePage) {
    struct Case {
        int codePage;
        std::string bytes;
        std::wstring wide;
    };
    const Case cases[] = {
        {1252, "caf\xE9 \x80", L"caf\u00E9 \u20AC"},
        {-7, "na\xEFve", L"na\u00EFve"},
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", L"\u041F\u0440\u0438\u0432\u0435\u0442"},
        {65001, "\xD0\x9F\xD1\x80\xD0\xB8 caf\xC3\xA9", L"\u041F\u0440\u0438 caf\u00E9"},
        {3, "\xF0\x9F\x99\x82", L"\U0001F642"},
        {0, "plain", L"plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(c.wide, Wide(c.codePage, c.bytes));
        EXPECT_EQ(c.bytes, Narrow(c.codePage, c.wide));
    }
}

// Zero is left out, so 255 bytes must give 255 characters. A byte without a character of its own
// still needs a distinct value, or the way back would lose it: 0x81 in 1252 becomes U+0081.
TEST(CodePage, EveryByteOfTheWindowsPagesSurvivesARoundTrip) {
    for (const int codePage : {1251, 1252}) {
        std::string all;
        for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
        const std::wstring wide = Wide(codePage, all);
        EXPECT_EQ(255u, wide.size());
        EXPECT_EQ(all, Narrow(codePage, wide)) << codePage;
    }
    EXPECT_EQ(L"\u0081", Wide(1252, "\x81"));
}

TEST(CodePage, InvalidInputIsReplacedNotRefused) {
    // The literal is split because a hex escape takes all the hex digits that follow, and b is one
    // of them.
    EXPECT_EQ(L"a\uFFFDb", Wide(65001, "a\xFF" "b"));
    EXPECT_EQ(L"a\uFFFD", Wide(65001, "a\xE2\x82"));  // a cut sequence gives one replacement
    EXPECT_EQ("?", Narrow(1252, L"\u041F"));         // Cyrillic has no place in Western
    EXPECT_EQ("\xEF\xBF\xBD", Narrow(65001, std::wstring(1, static_cast<wchar_t>(0xD800))));
}

TEST(CodePage, UnknownCodePageGivesNothing) {
    // The old text shows that a refused conversion clears its output instead of leaving it
    // untouched.
    std::wstring wide = L"old";
    EXPECT_FALSE(xPlatform::MultiByteToWide(437, "abc", wide));
    EXPECT_TRUE(wide.empty());
    std::string narrow = "old";
    EXPECT_FALSE(xPlatform::WideToMultiByte(437, L"abc", narrow));
    EXPECT_TRUE(narrow.empty());
    EXPECT_FALSE(xPlatform::IsKnownCodePage(437));
    EXPECT_TRUE(xPlatform::IsKnownCodePage(-7));
}

TEST(CodePage, Utf16StoredFormUsesSurrogatePairs) {
    const std::wstring text = L"A\u00E9\U0001F642";
    const std::u16string units = xPlatform::ToUTF16(text);
    // U+1F642 less 0x10000 is 0xF642. Its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x242, give 0xDE42.
    EXPECT_EQ((std::u16string{u'A', u'\u00E9', char16_t(0xD83D), char16_t(0xDE42)}), units);
    EXPECT_EQ(text, xPlatform::FromUTF16(units));
    EXPECT_EQ(L"\uFFFDx", xPlatform::FromUTF16(std::u16string{char16_t(0xDC00), u'x'}));
    // 0x110000 lies just past the last Unicode code point, so it is replaced.
    EXPECT_EQ(u"\uFFFD", xPlatform::ToUTF16(std::wstring(1, static_cast<wchar_t>(0x110000))));
}

TEST(CodePage, LongTextConvertsWhole) {
    const std::string text(5000, '\xE9');
    const std::wstring wide = Wide(1252, text);
    EXPECT_EQ(std::wstring(5000, L'\u00E9'), wide);
    EXPECT_EQ(10000u, Narrow(65001, wide).size());
}

TEST(CodePage, CharacterLengthsCountAsTheConversionDoes) {
    struct Case {
        std::string text;
        std::size_t first;
    } cases[] = {
        {"ab", 1},
        {"\xD0\x96x", 2},              // U+0416
        {"\xE2\x82\xAC", 3},           // U+20AC
        {"\xF0\x9F\x98\x80", 4},       // U+1F600
        {"\xE2\x82", 2},               // cut: one replacement
        {"\x80\x80", 1},               // a stray continuation byte each
        {"\xC3(", 1},                  // a lead byte without its continuation
        {"\xED\xA0\x80", 3},           // a surrogate's encoding: one replacement
        {"\xFF\x80", 1},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.first, xPlatform::Utf8CharacterLength(c.text)) << c.text;
        // Walking the text character by character meets as many as the conversion makes.
        const std::string_view text(c.text);
        std::size_t count = 0;
        // The step must be above 0 for text that is not empty, or this loop would not end. A cut
        // \xE2\x82 is one step of 2 and one replacement; \x80\x80 is two steps of 1 and two
        // replacements.
        for (std::size_t at = 0; at < text.size(); at += xPlatform::Utf8CharacterLength(text.substr(at))) ++count;
        EXPECT_EQ(Wide(65001, c.text).size(), count) << c.text;
    }
}
