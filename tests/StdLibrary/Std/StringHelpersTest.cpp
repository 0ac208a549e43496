/*
 * Exercises the string helpers for parsing, trimming, case folding, searching, quoting, hashing,
 * wildcard matching and tokenizing. The larger tests run tables of cases, each row pairing an
 * input with its exact result, and add single checks for null pointers and counted lengths.
 * SCOPED_TRACE or a streamed message names the failing row. Tokens is the bridge between the
 * tokenizer table and StdLib::Tokenize, and it also checks that the returned views point into the
 * input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StdLibrary/Std/EmptyString.h"
#include "StdLibrary/Std/StringCase.h"
#include "StdLibrary/Std/StringHash.h"
#include "StdLibrary/Std/StringParse.h"
#include "StdLibrary/Std/StringQuote.h"
#include "StdLibrary/Std/StringSearch.h"
#include "StdLibrary/Std/StringTrim.h"
#include "StdLibrary/Std/Tokenizer.h"
#include "StdLibrary/Std/Wildcard.h"

namespace {

int Count(const std::string& text) { return static_cast<int>(text.size()); }

TEST(StringHelpers, ParseInt) {
    struct Case {
        std::string text;
        int radix;  // 0: decimal ParseInt
        bool ok;
        int out;    // value of out afterwards (starting from 77)
    };
    // A failed parse still stores the digits read before the bad character: "12a" leaves 12 and
    // "-3x" leaves -3. The decimal form with no digit at all leaves out at 77, while "g" in radix
    // 16 sets it to 0. In radix 2, "102" stops at the 2 after reading 1 * 2 + 0 = 2. The "z" of
    // radix 36 is worth 35.
    const Case cases[] = {
        {"-12", 0, true, -12},
        {"+7", 0, true, 7},
        {"+", 0, false, 77},
        {"-", 0, false, 77},
        {"", 0, false, 77},
        {"12a", 0, false, 12},
        {"-3x", 0, false, -3},
        {"4294967297", 0, true, 1},  // wraps as 32-bit arithmetic, without undefined behaviour
        {"-2147483648", 0, true, -2147483647 - 1},
        {"ff", 16, true, 255},
        {"FF", 16, true, 255},
        {"-z", 36, true, -35},
        {"g", 16, false, 0},
        {"102", 2, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int out = 77;
        const bool ok = c.radix == 0 ? StdLib::ParseInt(c.text.data(), Count(c.text), out)
                                     : StdLib::ParseIntRadix(c.text.data(), Count(c.text), out, c.radix);
        EXPECT_EQ(c.ok, ok);
        EXPECT_EQ(c.out, out);
    }
    int out = 5;
    EXPECT_FALSE(StdLib::ParseInt(nullptr, 3, out));
    EXPECT_FALSE(StdLib::ParseIntRadix(nullptr, 3, out, 16));
    EXPECT_TRUE(StdLib::ParseInt("123456", 2, out));  // only the counted characters
    EXPECT_EQ(12, out);
}

TEST(StringHelpers, ParseFloatAndBool) {
    float value = 0;
    EXPECT_TRUE(StdLib::ParseFloat("2.5", 3, value));
    EXPECT_FLOAT_EQ(2.5f, value);
    EXPECT_TRUE(StdLib::ParseFloat("1.25junk", 3, value));  // at most count characters are read
    EXPECT_FLOAT_EQ(1.2f, value);
    EXPECT_FALSE(StdLib::ParseFloat("abc", 3, value));
    EXPECT_FALSE(StdLib::ParseFloat(nullptr, 3, value));
    EXPECT_FALSE(StdLib::ParseFloat("1", 0, value));

    struct Case {
        const char* text;
        int count;  // -2: the text's own length
        bool expected;
    };
    // Only "true", "yes" and "1" in full count as true, in upper or lower case; "y" and "truex"
    // are false. A count of -1 goes through to StringToBool, which then takes the whole text, so
    // "yess" is false. A count of 0 is false whatever the text holds.
    const Case cases[] = {
        {"True", -2, true}, {"YES", -2, true}, {"1", -2, true},  {"Yes", 3, true},
        {"false", -2, false}, {"0", -2, false}, {"no", -2, false}, {"y", -2, false},
        {"truex", -2, false}, {"yes", -1, true}, {"yess", -1, false}, {"TRUE", -1, true},
        {"", -1, false},     {nullptr, -1, false}, {nullptr, 4, false}, {"true", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "(null)" : c.text);
        // Rows with a null text need an explicit count, because Count would build a std::string
        // from the null pointer.
        const int count = c.count == -2 ? Count(c.text) : c.count;
        EXPECT_EQ(c.expected, StdLib::StringToBool(c.text, count));
    }
}

TEST(StringHelpers, TrimAndCase) {
    struct Case {
        std::string text;
        const char* set;
        std::string both, left, right;
    };
    // The set is a list of single characters, not a prefix: "\t-" strips tabs and dashes in
    // whatever order they stand. Blanks inside the text stay, a text made only of set characters
    // becomes empty, and a null set strips nothing.
    const Case cases[] = {
        {"  a b  ", " ", "a b", "a b  ", "  a b"},
        {"   ", " ", "", "", ""},
        {"x", " ", "x", "x", "x"},
        {"", " ", "", "", ""},
        {" a", " ", "a", "a", " a"},
        {"a ", " ", "a", "a ", "a"},
        {"\t-x-\t", "\t-", "x", "x-\t", "\t-x"},
        {" keep ", nullptr, " keep ", " keep ", " keep "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.text + "]");
        // The trim functions edit their argument in place, so each one gets its own copy.
        std::string both = c.text, left = c.text, right = c.text;
        StdLib::Trim(both, c.set);
        StdLib::TrimLeft(left, c.set);
        StdLib::TrimRight(right, c.set);
        EXPECT_EQ(c.both, both);
        EXPECT_EQ(c.left, left);
        EXPECT_EQ(c.right, right);
    }
    std::wstring wide = L"  \u0416a ";
    StdLib::Trim(wide, L" ");
    EXPECT_EQ(L"\u0416a", wide);

    std::string text = "Caf\xC3\xA9 Zz";  // the UTF-8 bytes of the accent must stay
    StdLib::ToUpper(text);
    EXPECT_EQ("CAF\xC3\xA9 ZZ", text);
    StdLib::ToLower(text);
    EXPECT_EQ("caf\xC3\xA9 zz", text);
    std::wstring wideText = L"\u0161a\u0430Z";  // the low byte of U+0161 is 'a': it must not change
    StdLib::ToUpper(wideText);
    EXPECT_EQ(L"\u0161A\u0430Z", wideText);
    StdLib::ToLower(wideText);
    EXPECT_EQ(L"\u0161a\u0430z", wideText);

    // Only ASCII letters fold: "\xC3\xA9" and "\xC3\x89" are different letters' bytes.
    EXPECT_TRUE(StdLib::EqualsIgnoringCase("M01_Landing", "m01_LANDING"));
    EXPECT_FALSE(StdLib::EqualsIgnoringCase("caf\xC3\xA9", "caf\xC3\x89"));
    EXPECT_FALSE(StdLib::EqualsIgnoringCase("level", "levels"));
    EXPECT_TRUE(StdLib::EqualsIgnoringCase("", ""));
}

TEST(StringHelpers, ReplaceFindQuoteHash) {
    struct Replace {
        std::string text, what, with, expected;
    };
    // Text that was just put in is not searched again: "aaa" with "a" to "aa" gives six letters
    // and stops, and "xyxy" with "xy" to "y" gives "yy", not a further match. An empty search text
    // changes nothing.
    const Replace replaces[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"a.b.c", ".", "", "abc"},
        {"abc", "", "x", "abc"},
        {"", "a", "x", ""},
        {"xyxy", "xy", "y", "yy"},
    };
    for (const auto& r : replaces) {
        std::string text = r.text;
        StdLib::ReplaceAll(text, r.what, r.with);
        EXPECT_EQ(r.expected, text) << r.text;
    }

    struct Find {
        const char* text;
        const char* pattern;
        bool caseSensitive;
        int expected;
    };
    // The result is a zero-based index, or -1 for no match. An empty pattern counts as no match
    // here, unlike std::string::find, which would return 0; null text or pattern gives -1 as well.
    const Find finds[] = {
        {"Hello", "LL", true, -1}, {"Hello", "LL", false, 2}, {"Hello", "lo", true, 3},
        {"Hello", "", true, -1},   {"", "a", false, -1},     {nullptr, "a", true, -1},
        {"Hello", nullptr, false, -1}, {"ab", "abc", false, -1}, {"aXbx", "X", false, 1},
    };
    for (const auto& f : finds) EXPECT_EQ(f.expected, StdLib::FindSubstring(f.text, f.pattern, f.caseSensitive));
    // "lo" starts at index 3, outside the three characters "Hel".
    EXPECT_EQ(-1, StdLib::FindSubstring("Hello", 3, "lo", true));  // the length bounds the search
    EXPECT_EQ(1, StdLib::FindSubstring(std::string("xHi"), "hI", false));

    EXPECT_EQ("\"a b\"", StdLib::QuoteString("a b"));
    EXPECT_EQ("\"\"", StdLib::QuoteString(static_cast<const char*>(nullptr)));
    // Quotes inside the text are not escaped, so the result cannot be split back reliably when the
    // text holds quotes itself.
    EXPECT_EQ("\"say \"hi\"\"", StdLib::QuoteString(std::string("say \"hi\"")));
    EXPECT_EQ(L"\"\u0416\"", StdLib::QuoteString(L"\u0416"));

    EXPECT_EQ(0u, StdLib::StringHash(""));
    const unsigned char zero = 0;
    // A single zero byte hashes to 0, the same value as the empty string and a null buffer.
    EXPECT_EQ(0u, StdLib::BufferHash(&zero, 1));
    EXPECT_EQ(0u, StdLib::BufferHash(nullptr, 4));
    // One byte 'a' (0x61): T[0x61]; two bytes: (T[0x61] >> 8) + T[(T[0x61] ^ 0x62) & 0xFF].
    // The step adds: (T[0x61] >> 8) + T[0xAC], where an exclusive or would give another value.
    EXPECT_EQ(0x3AB551CEu, StdLib::StringHash("a"));
    EXPECT_EQ((0x3AB551CEu >> 8) + 0xDF60EFC3u, StdLib::StringHash("ab"));
    // 0x3AB551CE >> 8 is 0x003AB551, and adding 0xDF60EFC3 gives 0xDF9BA514, so both hash
    // functions agree on the same bytes.
    EXPECT_EQ(0xDF9BA514u, StdLib::BufferHash("ab", 2));
    EXPECT_TRUE(StdLib::EmptyString().empty());
    // Equal addresses show that each call returns a reference to one shared string, not to a fresh
    // one.
    EXPECT_EQ(&StdLib::EmptyString(), &StdLib::EmptyString());
}

TEST(StringHelpers, Wildcard) {
    struct Case {
        const char* text;
        const char* pattern;
        bool expected;
    };
    // '*' takes a run of characters that may be empty, and '?' takes exactly one, so "*?*?*?*"
    // needs at least three. In "abcbd" against "a*b?", stopping '*' at the first b leaves "bd"
    // over after '?' takes c; the match is found only when '*' stretches over "bc". Case counts,
    // null text matches "*", and a null pattern matches nothing.
    const Case cases[] = {
        {"data.xml", "*.xml", true},   {"data.xml", "d*a.x?l", true}, {"data.xm", "*.xml", false},
        {"", "*", true},               {"", "", true},                {"", "?", false},
        {"abc", "abc", true},          {"abc", "ab", false},          {"ab", "abc", false},
        {"abc", "a**c", true},         {"Data.xml", "d*", false},     {"aXbXc", "*X*c", true},
        {"mississippi", "*sip*", true}, {"xab", "?b", false},          {"ab", "?b", true},
        {"abcbd", "a*b?", true},       {"abc", "*?*?*?*", true},      {"ab", "*?*?*?*", false},
        {nullptr, "*", true},          {"a", nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, StdLib::WildcardMatch(c.text, c.pattern))
            << (c.text ? c.text : "(null)") << " ~ " << (c.pattern ? c.pattern : "(null)");
    }
}

// Tokenizes text with the given settings and returns the tokens as owned strings, so the result
// stays valid after the tokenizer and the text are gone.
std::vector<std::string> Tokens(const char* separators, const char* quotes, bool keepEmpty, bool trim,
                                const std::string& text) {
    StdLib::Tokenizer tokenizer;
    tokenizer.separators = separators;
    tokenizer.quotes = quotes;
    tokenizer.keepEmpty = keepEmpty;
    tokenizer.trim = trim;
    // A leftover token shows that Tokenize empties the list first; otherwise "stale" would head
    // each result.
    tokenizer.tokens.emplace_back("stale");
    StdLib::Tokenize(tokenizer, text.data(), Count(text));
    std::vector<std::string> result;
    for (const auto token : tokenizer.tokens) {
        // An empty token is exempt, since an empty view need not point into the input.
        EXPECT_TRUE(token.empty() || (token.data() >= text.data() && token.data() + token.size() <= text.data() + text.size()))
            << "a token must be a view into the input";
        result.emplace_back(token);
    }
    return result;
}

TEST(StringHelpers, Tokenizer) {
    using V = std::vector<std::string>;
    struct Case {
        const char* separators;
        const char* quotes;
        bool keepEmpty, trim;
        std::string text;
        V expected;
    };
    // With keepEmpty, "a//b/" also gives an empty token for the part after the last separator.
    // Trimming comes before the test for emptiness, so a token of blanks disappears unless
    // keepEmpty is set. Inside quotes, separators and the other quote character are plain text.
    // Null separators leave the whole text as one token.
    const Case cases[] = {
        {"/", nullptr, false, false, "a//b/", V{"a", "b"}},
        {"/", nullptr, true, false, "a//b/", V{"a", "", "b", ""}},
        {",", "'", false, false, "a,'b,c',d", V{"a", "b,c", "d"}},
        {",", "'", false, false, "a,'',d", V{"a", "", "d"}},  // an empty quoted token is always kept
        {",", "'\"", false, false, "\"x'y\",'p\"q'", V{"x'y", "p\"q"}},
        {",", "'", false, false, "a,'open,rest", V{"a"}},     // text after an unclosed quote is dropped
        {",", nullptr, false, true, " a , b ,  ,c", V{"a", "b", "c"}},
        {",", nullptr, true, true, " a ,  ,c", V{"a", "", "c"}},
        {",", "'", false, true, "' q ',x", V{"q", "x"}},
        {",", "'", false, true, "'  ',x", V{"x"}},           // a quoted token of blanks trims away
        {nullptr, nullptr, false, false, "a b", V{"a b"}},
        {" ", "", false, false, "  one   two ", V{"one", "two"}},
        {",", nullptr, false, false, "", V{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, Tokens(c.separators, c.quotes, c.keepEmpty, c.trim, c.text));
    }
    StdLib::Tokenizer tokenizer;
    tokenizer.separators = ",";
    // Null text yields no tokens even with a count above zero.
    StdLib::Tokenize(tokenizer, nullptr, 5);
    EXPECT_TRUE(tokenizer.tokens.empty());
    StdLib::Tokenize(tokenizer, "a,b,c", 3);  // only the counted characters
    EXPECT_EQ(2u, tokenizer.tokens.size());
}

}  // namespace
