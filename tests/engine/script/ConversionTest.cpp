/*
 * Checks which C++ types Get will read a script value into. Int, float, bool and string values
 * each read as their own type, and an int also reads as a float or a bool, with 0 giving false.
 * The other pairings tried here are refused.
 */
#include "engine/script/Conversion.h"

#include <gtest/gtest.h>

#include "engine/dda/Type.h"
#include "engine/script/Arguments.h"

namespace {

using xScript::xConversion::Get;

TEST(ConversionTest, OnlyIntWidensToFloatAndBool) {
    const xDda::eValue i = xDda::eValue::Of(3), zero = xDda::eValue::Of(0), f = xDda::eValue::Of(2.5f),
                       b = xDda::eValue::Of(true), s = xDda::eValue::Of(string("7")), none;
    xDda::eValue err;
    xScript::SetErr(err);
    int iv = -1;
    float fv = -1;
    bool bv = false;
    string sv;

    EXPECT_TRUE(Get(i, iv) && iv == 3);
    EXPECT_TRUE(Get(i, fv) && fv == 3.0f);
    EXPECT_TRUE(Get(i, bv) && bv);
    EXPECT_TRUE(Get(zero, bv) && !bv);
    EXPECT_TRUE(Get(f, fv) && fv == 2.5f);
    EXPECT_TRUE(Get(b, bv) && bv);
    EXPECT_TRUE(Get(s, sv) && sv == "7");

    // Holds 3 from the first read, so without this reset the final check could not show that the
    // refused reads left it alone.
    iv = -1;
    EXPECT_FALSE(Get(f, iv));
    EXPECT_FALSE(Get(b, iv));
    EXPECT_FALSE(Get(s, iv));
    EXPECT_FALSE(Get(f, bv));
    EXPECT_FALSE(Get(b, fv));
    EXPECT_FALSE(Get(i, sv));
    EXPECT_FALSE(Get(err, iv));
    EXPECT_FALSE(Get(none, iv));
    EXPECT_EQ(iv, -1);  // untouched on failure
    EXPECT_STREQ(xDda::Typename(err.Type()), "error");
}

}  // namespace
