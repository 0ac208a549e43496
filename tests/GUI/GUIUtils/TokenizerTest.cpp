// Splitting texts into tokens: separators, quotes, empty tokens and trimming.
#include "GUI/GUIUtils/Tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

Tokens Parse(const char* separators, const char* quotes, bool keepEmpty, bool trim, const std::string& text) {
    Utility::Tokenizer tokenizer(separators, keepEmpty, quotes);
    tokenizer.trim = trim;
    tokenizer.tokens.push_back("stale");
    tokenizer.Parse(text);
    return tokenizer.tokens;
}

TEST(TokenizerTest, SplitsAsTheTableSays) {
    struct Case {
        const char* separators;
        const char* quotes;
        bool keepEmpty;
        bool trim;
        std::string text;
        Tokens expected;
    };
    const Case cases[] = {
        {";", nullptr, false, false, "a;b;c", {"a", "b", "c"}},
        {";", nullptr, false, false, "a;;b", {"a", "b"}},
        {";", nullptr, true, false, "a;;b", {"a", "", "b"}},
        // No empty token after a final separator, even when empty ones are kept.
        {";", nullptr, false, false, "a;b;", {"a", "b"}},
        {";", nullptr, true, false, "a;b;", {"a", "b"}},
        {";", nullptr, false, false, ";a", {"a"}},
        {";", nullptr, true, false, ";a", {"", "a"}},
        // A quoted token keeps its separators; the empty texts around the quotes go with keepEmpty.
        {",", "\"", false, false, "a,\"b,c\",d", {"a", "b,c", "d"}},
        {",", "\"", true, false, "a,\"b,c\",d", {"a", "", "b,c", "", "d"}},
        {",", "\"", false, false, "\"\"", {""}},
        {",", "\"", false, false, "a,\"b,c", {"a"}},
        {",", "'\"", false, false, "'x\"y',\"p'q\"", {"x\"y", "p'q"}},
        // Trimming: blanks go; a part of blanks only is dropped, or kept empty with keepEmpty.
        {";", nullptr, false, true, " a ;\tb\t; ;c", {"a", "b", "c"}},
        {";", nullptr, true, true, " a ; ;c", {"a", "", "c"}},
        {",", "\"", false, true, "\" q \",x", {"q", "x"}},
        // Null separators mean ",".
        {nullptr, nullptr, false, false, "a,b;c", {"a", "b;c"}},
        {" ", "", false, false, "  one   two ", {"one", "two"}},
        {";", nullptr, true, false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\" keepEmpty " + std::to_string(c.keepEmpty) + " trim " + std::to_string(c.trim));
        EXPECT_EQ(Parse(c.separators, c.quotes, c.keepEmpty, c.trim, c.text), c.expected);
    }
}

TEST(TokenizerTest, ParsesOnlyTheCountedCharactersAndNothingForNoText) {
    Utility::Tokenizer tokenizer(",", false, nullptr);
    tokenizer.Parse("a,b,c", 3);
    EXPECT_EQ(tokenizer.tokens, (Tokens{"a", "b"}));
    tokenizer.Parse(nullptr, 5);
    EXPECT_TRUE(tokenizer.tokens.empty());
    tokenizer.Parse("a,b", 0);
    EXPECT_TRUE(tokenizer.tokens.empty());
}

}  // namespace
