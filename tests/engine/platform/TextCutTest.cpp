#include <gtest/gtest.h>

#include <string>

#include "engine/platform/TextCut.h"

namespace {

struct Case {
    const char* name;
    std::string text;
    std::size_t limit;
    std::string shown;
};

TEST(TextCut, AQuotedTextIsCutAtACharacterAndKeptOnOneLine) {
    const Case cases[] = {
        {"short text as it is", "abc", 8, "abc"},
        {"cut with an ellipsis", "abcdefghij", 4, "abcd..."},
        {"cut backs off a split character", "ab\xC3\xA9z", 3, "ab..."},
        {"line breaks shown as characters", "one\ntwo\r\nthree", 64, "one\\ntwo\\r\\nthree"},
        {"a cut text's line breaks too", "a\nbcdef", 3, "a\\nb..."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, xPlatform::CutText(c.text, c.limit)) << c.name;
}

}  // namespace
