#include "engine/platform/KeyboardLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyboardLayout, KeysTypeTheirCharactersWithTheModifiers) {
    struct Case {
        int scanCode;
        bool shift, control, alt;
        const char* text;
    };
    const Case cases[] = {
        {16, false, false, false, "q"}, {16, true, false, false, "Q"},  {2, false, false, false, "1"},
        {2, true, false, false, "!"},   {40, true, false, false, "\""}, {57, false, false, false, " "},
        {28, false, false, false, "\r"}, {15, false, false, false, "\t"}, {1, false, false, false, "\x1b"},
        {30, false, true, false, "\x01"}, {44, true, true, false, "\x1a"}, {30, false, true, true, ""},
        {30, false, false, true, "a"},  {2, false, true, false, ""},    {74, false, false, false, "-"},
        {59, false, false, false, ""},  {42, false, false, false, ""},  {-1, false, false, false, ""},
        {300, false, false, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, xPlatform::KeyText(c.scanCode, c.shift, c.control, c.alt))
            << c.scanCode << " shift " << c.shift << " control " << c.control << " alt " << c.alt;
}

}  // namespace
