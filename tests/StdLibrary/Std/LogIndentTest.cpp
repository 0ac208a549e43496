/*
 * Checks that the log indent string follows the pushes and pops made before it.
 */
#include "StdLibrary/Std/LogIndent.h"

#include <gtest/gtest.h>

namespace {

TEST(LogIndent, FourSpacesPerLevelAndNeverBelowZero) {
    StdLib::PushLogIndent();
    StdLib::PushLogIndent();
    EXPECT_STREQ("        ", StdLib::LogIndent());
    StdLib::PopLogIndent();
    EXPECT_STREQ("    ", StdLib::LogIndent());
    StdLib::PopLogIndent();
    // This third pop meets an empty indent. The next push still gives four spaces, so the depth
    // did not sink to -1.
    StdLib::PopLogIndent();
    EXPECT_STREQ("", StdLib::LogIndent());

    StdLib::PushLogIndent();
    EXPECT_STREQ("    ", StdLib::LogIndent());
    StdLib::PopLogIndent();
    EXPECT_STREQ("", StdLib::LogIndent());
}

}  // namespace
