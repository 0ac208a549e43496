/*
 * Checks that TXML::QuotedText returns text of up to kQuotedTextLimit bytes unchanged, and cuts
 * longer text back to a whole UTF-8 character before adding three dots.
 */
#include "txml/QuotedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuotedTextTest, LongTextsAreCutOnACharacterBoundary) {
    const std::string limit(TXML::kQuotedTextLimit, 'x');
    // "é" is two bytes in UTF-8: one placed across the limit goes whole.
    const std::string across = std::string(TXML::kQuotedTextLimit - 1, 'x') + "\xC3\xA9" + "tail";
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"", ""},
        {"name", "name"},
        {limit, limit},
        {limit + "y", limit + "..."},
        {across, std::string(TXML::kQuotedTextLimit - 1, 'x') + "..."},
        {limit + "\xC3\xA9", limit + "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.quoted, TXML::QuotedText(c.text)) << c.text.size();
    // A null pointer reads as empty text; the cast gives the argument its pointer type.
    EXPECT_EQ("", TXML::QuotedText(static_cast<const char*>(nullptr)));
}

}  // namespace
