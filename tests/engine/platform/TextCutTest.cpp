/*
 * Checks how long texts are shortened for a one-line message without splitting a UTF-8 character.
 * CutText keeps the start and adds the ellipsis on top of its limit, while CutTextKeepingEnd fits
 * start, ellipsis and end into it. The limit counts bytes of the original text, so escaped line
 * breaks may make the result longer.
 */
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
    // In the third case byte 3 is the first half of a two-byte character, so the cut moves back to
    // "ab".
    const Case cases[] = {
        {"short text as it is", "abc", 8, "abc"},
        {"cut with an ellipsis", "abcdefghij", 4, "abcd..."},
        {"cut backs off a split character", "ab\xC3\xA9z", 3, "ab..."},
        {"line breaks shown as characters", "one\ntwo\r\nthree", 64, "one\\ntwo\\r\\nthree"},
        {"a cut text's line breaks too", "a\nbcdef", 3, "a\\nb..."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, xPlatform::CutText(c.text, c.limit)) << c.name;
}

TEST(TextCut, AMessageWhoseCauseComesLastKeepsItsStartAndEnd) {
    // A limit of 9 less 3 for the ellipsis leaves 3 bytes on each side.
    const Case cases[] = {
        {"short text as it is", "abc", 8, "abc"},
        {"start and end kept, the limit in all", "abcdefghijklmnop", 9, "abc...nop"},
        {"no split character at either side", "a\xC3\xA9" "0123456789\xC3\xA9z", 7, "a...z"},
        {"line breaks shown as characters", "x\nyz0123456789end", 9, "x\\ny...end"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, xPlatform::CutTextKeepingEnd(c.text, c.limit)) << c.name;
    // A reason with a long path keeps its cause.
    const std::string reason = "the mission f:m did not load: /" + std::string(3000, 'd') + "/level.map(0): error: level \"f:m\" does not exist";
    const std::string cut = xPlatform::CutTextKeepingEnd(reason, 512);
    EXPECT_LE(cut.size(), 512u);
    EXPECT_EQ(cut.rfind("the mission f:m did not load: /", 0), 0u) << cut;
    EXPECT_NE(cut.find("/level.map(0): error: level \"f:m\" does not exist"), std::string::npos) << cut;
}

}  // namespace
