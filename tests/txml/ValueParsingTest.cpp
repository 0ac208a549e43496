/*
 * Checks how a name's prefix selects a value type, what the rows of the parsing table hold, and
 * how a lookup with a tag outside the table is reported and still answered.
 */
#include "txml/ValueParsing.h"

#include <gtest/gtest.h>

#include <string>

#include "support/BoxCapture.h"

namespace {

TEST(ValueParsingTest, PrefixesPickTheKindOfAName) {
    // The underscore belongs to the prefix: "i_p2" is an int despite its likeness to "ip2_",
    // "sizeX" and "r" fall back to node, and "a_" needs nothing after it.
    struct Case {
        const char* name;
        int type;
    } cases[] = {
        {"ip2_origin", TXML::TYPE_IPOINT2}, {"i_p2", TXML::TYPE_INT},     {"sizeX", TXML::TYPE_NODE},
        {"sz_frame", TXML::TYPE_SIZE},      {"s_title", TXML::TYPE_STRING}, {"p3_dir", TXML::TYPE_POINT3},
        {"a_", TXML::TYPE_BYTEARRAY},       {"r", TXML::TYPE_NODE},        {"", TXML::TYPE_NODE},
        {"c_tint", TXML::TYPE_COLOR},       {"Unit", TXML::TYPE_NODE},     {"f_speed", TXML::TYPE_FLOAT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.type, TXML::GetValueTypeByName(c.name)) << c.name;
    EXPECT_EQ(TXML::TYPE_NODE, TXML::GetValueTypeByName(nullptr));
}

TEST(ValueParsingTest, RowsGiveComponentsInTheirOrder) {
    const TXML::ValueParsingData& color = TXML::GetValueParsingData(TXML::TYPE_COLOR);
    EXPECT_STREQ("c_", color.prefix);
    ASSERT_EQ(4, color.componentCount);
    EXPECT_STREQ("r", color.components[0]);
    EXPECT_STREQ("a", color.components[3]);
    // The length counts the underscore, so "ip2_" gives 4.
    EXPECT_EQ(4, TXML::GetValueParsingData(TXML::TYPE_IPOINT2).prefixLen);
    EXPECT_TRUE(TXML::GetValueParsingData(TXML::TYPE_POINT3).floatComponents);
    EXPECT_EQ(nullptr, TXML::GetValueParsingData(TXML::TYPE_NODE).prefix);
}

TEST(ValueParsingTest, ATagOutsideTheTableIsAnAssertion) {
    TestSupport::BoxCapture boxes;  // Cancel: carry on after the report
    // Valid tags run from 0 to 11, so 12 is the first one past the end; the lookup reports once,
    // then answers with the node row.
    EXPECT_EQ(TXML::TYPE_NODE, TXML::GetValueParsingData(12).type);
    ASSERT_EQ(1u, boxes.Boxes().size());
    const std::string text = boxes.Boxes()[0].text;
    EXPECT_NE(std::string::npos, text.find("t >= 0 && t < __TYPE_COUNT")) << text;
    EXPECT_NE(std::string::npos, text.find("TXML::GetValueParsingData")) << text;
}

}  // namespace
