/*
 * Checks the per-type registry that gives flag names consecutive numbers, and the eFlags value
 * that holds flags as bits. The registry is static state of each eFlexibleFlags instantiation, so
 * the tests that register names reset it first and again at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DebugCapture.h"
#include "engine/core/FlexibleFlags.h"

namespace {
struct TestFlags {
    static constexpr const char* FlagSetName = "FFS_TESTFLAGS";
};
// Has no FlagSetName, so SetName falls back to "flags".
struct Unnamed {};
using Flags = xFlexibleFlags::eFlexibleFlags<TestFlags>;
}  // namespace

TEST(FlexibleFlags, NamesGetNumbersInOrderAndRegisteringAgainIsHarmless) {
    Flags::ResetForTests();
    EXPECT_EQ(0, Flags::Register("dont_store_skeleton_state"));
    EXPECT_EQ(1, Flags::Register("need_special_zone", 8));
    EXPECT_EQ(1, Flags::Register("need_special_zone", 8));
    EXPECT_EQ(2u, Flags::eDef::Get().size());
    EXPECT_EQ(8u, Flags::eDef::Get()[1].options);
    EXPECT_EQ(-1, Flags::Find("storeable"));

    Flags::eDef::Get()[0].options |= 8;  // what start-up does to "dont_store_skeleton_state"
    EXPECT_EQ(8u, Flags::eDef::Get()[Flags::Find("dont_store_skeleton_state")].options);
    Flags::ResetForTests();
}

TEST(FlexibleFlags, TheThirtyThirdNameIsRefusedWithTheEngineError) {
    Flags::ResetForTests();
    for (int i = 0; i < 32; ++i) ASSERT_EQ(i, Flags::Register("flag" + std::to_string(i)));
    xDebug::eCapture capture;
    EXPECT_EQ(-1, Flags::Register("one_too_many"));
    EXPECT_EQ(std::vector<std::string>{"Max id count (32) was reached for FFS_TESTFLAGS"}, capture.Texts());
    // A full set still answers for a name it already holds; just new names are refused.
    EXPECT_EQ(31, Flags::Register("flag31"));
    Flags::ResetForTests();

    using Other = xFlexibleFlags::eFlexibleFlags<Unnamed>;
    EXPECT_STREQ("flags", Other::SetName());
}

TEST(FlexibleFlags, FlagValues) {
    xFlexibleFlags::eFlags flags(8);
    // The constructor takes raw bits: 8 is 1 << 3, so flag 3 is set.
    EXPECT_TRUE(flags.Has(3));
    flags.Set(0, true);
    flags.Set(3, false);
    // There is no bit 40, so this changes nothing and bits ends as 1, flag 0 alone.
    flags.Set(40, true);
    EXPECT_EQ(1u, flags.bits);
}
