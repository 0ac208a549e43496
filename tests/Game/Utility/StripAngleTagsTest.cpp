// Display texts lose every run from a "<" to the next ">".
#include <gtest/gtest.h>

#include "Game/Utility/StripAngleTags.h"

namespace {

TEST(StripAngleTagsTest, RemovesEachTagRun) {
    struct Case {
        const char* in;
        const char* out;
    };
    // In "a<<b>>c" the run starts at the first "<" and ends at the next ">", so "<<b>" goes and
    // the second ">" stays. An unclosed "<" removes nothing.
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>Bold</b> text", "Bold text"},
        {"a<<b>>c", "a>c"},
        {"open < only", "open < only"},
        {"x > y <z>", "x > y "},
        {"<unclosed", "<unclosed"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::StripAngleTags(c.in), c.out) << c.in;
}

}  // namespace
