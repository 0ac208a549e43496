/*
 * Packs typed values into a holder and unpacks them, lets a request of the wrong type fail, and
 * checks the flag words of value infos. The values and infos are plain locals, but the error
 * action is shared state, so a push needs its pop before later checks can count on normal
 * reporting.
 */
#include "engine/dda/Value.h"

#include <gtest/gtest.h>

#include "engine/core/DebugCapture.h"
#include "engine/dda/CheckType.h"
#include "engine/dda/ValueInfo.h"

namespace {

TEST(DdaValueTest, PackAndUnpackKeepTypeAndBytes) {
    xDda::eValue v;
    EXPECT_TRUE(v.Empty());
    const float f = 2.5f;
    v.Pack(&f, xDda::Type<float>(), sizeof f);
    EXPECT_EQ(v.Type(), xDda::Type<float>());
    float out = 0;
    EXPECT_TRUE(v.Unpack(&out, xDda::Type<float>(), sizeof out));
    EXPECT_EQ(out, 2.5f);

    v.Set(true);
    bool b = false;
    EXPECT_TRUE(v.Get(b));
    EXPECT_TRUE(b);

    v.Set(string("text"));
    EXPECT_STREQ(v.UnpackStr(), "text");

    // 32-bit integers unpack into one another (an enumeration is an int).
    v.Set(-1);
    unsigned u = 0;
    EXPECT_TRUE(v.Get(u));
    EXPECT_EQ(u, 0xFFFFFFFFu);
}

TEST(DdaValueTest, AMismatchIsReportedOrRememberedByTheBracket) {
    xDda::eValue v = xDda::eValue::Of(3);
    xDebug::eCapture capture;
    float f = 1.0f;
    // A refused Get leaves its target alone, so f keeps 1.0.
    EXPECT_FALSE(v.Get(f));
    EXPECT_EQ(f, 1.0f);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].text, "type of value is wrong <int> (req <float>)");

    capture.Clear();
    // Under REMEMBER a mismatch raises the IsError flag and sends nothing to the capture. The pop
    // ends the bracket and the flag reads false again.
    xDda::xCheckType::ErrorActionPush(xDda::xCheckType::REMEMBER);
    EXPECT_FALSE(xDda::xCheckType::IsError());
    EXPECT_EQ(v.UnpackStr(), nullptr);
    EXPECT_TRUE(xDda::xCheckType::IsError());
    xDda::xCheckType::ErrorActionPop();
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_FALSE(xDda::xCheckType::IsError());

    EXPECT_EQ(string(xDda::Typename(xDda::eValue().Type())), "none");
    EXPECT_EQ(string(xDda::Typename(xDda::Type<string>())), "string");
}

TEST(DdaValueInfoTest, FlagsAndTheBoolPattern) {
    const xDda::eValueInfo ro = xDda::eValueInfo::WithFlag(0, true);
    EXPECT_EQ(ro.flags, 0x01);
    EXPECT_EQ(ro.mask, 0x01);
    EXPECT_TRUE(ro.ReadOnly());
    EXPECT_FALSE(xDda::eValueInfo::WithFlag(0, false).ReadOnly());
    // 34 modulo 32 is bit 2, and 1 << 2 is 0x04.
    EXPECT_EQ(xDda::eValueInfo::WithFlag(34, true).flags, 0x04);  // bit taken modulo 32

    const xDda::eValueInfo on = xDda::eValueInfo::ForBool(true);
    EXPECT_EQ(on.kind, 0x02);
    EXPECT_EQ(on.flags, 0x02);
    EXPECT_EQ(on.mask, 0x202);
    // The state of the bool sits in bit 0x02 of the flags: set for true, clear for false.
    EXPECT_EQ(xDda::eValueInfo::ForBool(false).flags, 0x00);
    EXPECT_EQ(xDda::eValueInfo::Default(), xDda::eValueInfo::ZERO);
}

}  // namespace
