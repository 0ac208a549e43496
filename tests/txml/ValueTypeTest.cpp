/*
 * Checks the type-name lookup for the tags inside the table and for some on either side of it.
 */
#include "txml/ValueType.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueTypeTest, TypeNamesCoverTheWholeTable) {
    const char* expected[] = {"int",     "float",  "string", "bool",      "Node", "IPoint2",
                              "Point2",  "Point3", "Color",  "ByteArray", "Size", "Rect"};
    for (int tag = 0; tag < TXML::TYPE_COUNT; ++tag)
        EXPECT_STREQ(expected[tag], TXML::GetValueTypeName(tag)) << tag;
    // The tag -1 has a text of its own, while -2 and 12 share the other one.
    EXPECT_STREQ("<undefined>", TXML::GetValueTypeName(-1));
    EXPECT_STREQ("<invalid type>", TXML::GetValueTypeName(12));
    EXPECT_STREQ("<invalid type>", TXML::GetValueTypeName(-2));
}

}  // namespace
