/*
 * Checks the shared table of texts and numbers, and how eNamedId values compare through it.
 */
#include <gtest/gtest.h>

#include "engine/core/NamedId.h"

TEST(NamedId, RegisteredTextsKeepTheirNumbers) {
    eNamedIdBase::ResetForTests();
    const int32_t anim = eNamedIdBase::Register("ANIM_FINISHED");
    EXPECT_EQ(anim, eNamedIdBase::Register("ANIM_FINISHED"));
    EXPECT_EQ(40, eNamedIdBase::Register("TRA_FINISHED", 40));
    // A requested number is a wish, not a promise, so callers must use the returned one.
    EXPECT_NE(40, eNamedIdBase::Register("POSE_FINISHED", 40));  // taken: the next free number
    EXPECT_EQ("TRA_FINISHED", eNamedIdBase::Name(40));
    EXPECT_EQ(-1, eNamedIdBase::Find("dummyEvent"));
    eNamedIdBase::ResetForTests();
}

TEST(NamedId, EqualByNumberWhenBothHaveOneElseByText) {
    eNamedIdBase::ResetForTests();
    eNamedIdBase::Register("evDeath");
    EXPECT_EQ(eNamedId("evDeath"), eNamedId("evDeath"));
    EXPECT_TRUE(eNamedId("evDeath").Valid());
    // Building an id from an unregistered text does not register it; such ids compare by text.
    EXPECT_FALSE(eNamedId("unknown").Valid());
    EXPECT_EQ(eNamedId("unknown"), eNamedId("unknown"));
    EXPECT_NE(eNamedId("evDeath"), eNamedId("unknown"));
    eNamedIdBase::ResetForTests();
}
