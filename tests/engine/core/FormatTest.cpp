/*
 * Checks how numbers become text and how format puts them into messages. ToString must give the
 * shortest float text that reads back to the same bits, with a point in each finite value. format
 * takes two styles of directive, numbered ones such as %1% and printf ones such as %02d, and takes
 * arguments either in the call or one at a time through the % operator.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/ToString.h"

TEST(ToString, FloatIsTheShortestRoundTripWithAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    // The point is kept in exponent form too: 1e20f has a one-digit mantissa and still reads
    // "1.0e+20".
    const std::vector<Case> cases = {
        {1.0f, "1.0"},          {0.5f, "0.5"},         {20.0f, "20.0"},       {0.0f, "0.0"},
        {-0.0f, "-0.0"},        {-2.25f, "-2.25"},     {0.1f, "0.1"},         {3.4028235e38f, "3.4028235e+38"},
        {1e20f, "1.0e+20"},     {1e-7f, "1.0e-07"},    {1.1920929e-7f, "1.1920929e-07"},
        {16777216.0f, "16777216.0"}, {0.3f, "0.3"},     {2.9802322e-5f, "2.9802322e-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = ToString(c.value);
        EXPECT_EQ(c.text, text);
        const float back = std::strtof(text.c_str(), nullptr);
        // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
        EXPECT_EQ(0, std::memcmp(&back, &c.value, sizeof back));
    }
    EXPECT_EQ("nan", ToString(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ("-inf", ToString(-std::numeric_limits<float>::infinity()));
}

TEST(ToString, FloatsOfEveryMagnitudeReadBackBitExact) {
    // Steps through the bit patterns of positive floats, from the smallest subnormal up to just
    // below infinity (0x7F800000). The stride of 0x12345 gives about 28,700 values spread over the
    // exponents.
    for (uint32_t bits = 0x00000001u; bits < 0x7F800000u; bits += 0x00012345u) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        const std::string text = ToString(value);
        ASSERT_NE(std::string::npos, text.find('.')) << text;
        const float back = std::strtof(text.c_str(), nullptr);
        ASSERT_EQ(0, std::memcmp(&back, &value, sizeof back)) << text;
    }
}

TEST(ToString, IntegersAndBools) {
    EXPECT_EQ("-42", ToString(-42));
    EXPECT_EQ("65535", ToString(static_cast<unsigned short>(65535)));
    EXPECT_EQ("4294967295", ToString(4294967295u));
    EXPECT_EQ("ff", ToString(255, true));
    // Negative numbers show their 32-bit two's complement pattern in hex, with no minus sign.
    EXPECT_EQ("ffffffff", ToString(-1, true));
    EXPECT_EQ("1", ToString(true));
    EXPECT_EQ("0", ToString(false));
}

TEST(Format, PositionalAndPrintfModes) {
    struct Case {
        std::string made;
        const char* expected;
    };
    // The texts are made while this list is built; the loop below just compares them. A directive
    // without an argument stays in the text as written, as %3% and the second %d do. Numbered
    // directives may repeat or come in any order and print as ToString does, so 2.0f gives "2.0"
    // and true gives "1". Printf directives convert the argument to their own kind, so %d cuts 2.9
    // to 2.
    const std::vector<Case> cases = {
        {format("%1% - %2%: expression failed: extender != NULL", "Health", 95),
         "Health - 95: expression failed: extender != NULL"},
        {format("%1%: type of expr%2% is wrong <%3%> (req <%4%>)", "zqX", 2, "string", "int"),
         "zqX: type of expr2 is wrong <string> (req <int>)"},
        {format("<block topMargin=\"%1%\"/>#credits<block topMargin=\"%1%\"/>", 768),
         "<block topMargin=\"768\"/>#credits<block topMargin=\"768\"/>"},
        {format("%2% before %1%", "a", "b"), "b before a"},
        {format("speed %1%", 2.0f), "speed 2.0"},
        {format("speed %1%", 0.1), "speed 0.1"},
        {format("flag %1% tag %2%", true, eTag("death")), "flag 1 tag death"},
        {format("100%% of %1%", 3), "100% of 3"},
        {format("missing %1% and %3%", 1), "missing 1 and %3%"},
        {format("%02d%02d%02d_%02d-%02d-%02d", 7, 3, 9, 14, 5, 9), "070309_14-05-09"},
        {format("0x%x", 0xFF00FFu), "0xff00ff"},
        {format("%x", -1), "ffffffff"},
        {format("%.4f s", 1.5f), "1.5000 s"},
        {format("%s=%d", "count", 12), "count=12"},
        {format("%d items", 2.9), "2 items"},
        {format("%5s|%-3d|", "ab", 7), "   ab|7  |"},
        {format("Current campaign not set (%i)", 4), "Current campaign not set (4)"},
        {format("%d and %d", 1), "1 and %d"},
        {format("no directives"), "no directives"},
        {(format("%1%/%2%") % 10 % "x").str(), "10/x"},
        {(format("%d-%s") % 10 % std::string("x")).str(), "10-x"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.made);
}
