/*
 * Checks how a pointer and a length become a std::string, either written into the caller's string
 * or returned. The fixture only keeps logging away from real folders and closes the log before its
 * folder goes.
 */
#include "StdLibrary/Parser/RefString.h"

#include <gtest/gtest.h>

#include "StdLibrary/Std/LogManager.h"
#include "support/BoxCapture.h"
#include "support/TempFolder.h"

namespace {

// Keeps the error log of the assertions out of the real profile folder.
class RefStringTest : public testing::Test {
protected:
    ~RefStringTest() override { LogManager::Close(); }
    TestSupport::ScopedProfileFolder profile;
};

TEST_F(RefStringTest, CopiesExactlyTheRun) {
    const char text[] = "hello world";
    std::string out = "old";
    // Skips "hello " and takes five characters, so the run need not start at the beginning of the
    // text.
    StdLib::RefString(text + 6, 5).ToString(out);
    EXPECT_EQ("world", out);
    EXPECT_EQ("hello", StdLib::RefString(text, 5).ToStringSlow());

    // A zero length still replaces the old content. The default-constructed run behaves the same
    // and raises no assertion.
    StdLib::RefString(text, 0).ToString(out);
    EXPECT_EQ("", out);
    EXPECT_EQ("", StdLib::RefString().ToStringSlow());
}

TEST_F(RefStringTest, NullTextWithALengthIsReportedAndGivesTheEmptyString) {
    TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
    std::string out = "old";
    StdLib::RefString(nullptr, 4).ToString(out);
    EXPECT_EQ("", out);
    EXPECT_EQ("", StdLib::RefString(nullptr, 4).ToStringSlow());

    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Assert failed, str != NULL, "));
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find(", StdLib::RefString::ToString, "));
    EXPECT_NE(std::string::npos, boxes.Boxes()[1].text.find(", StdLib::RefString::ToStringSlow, "));
}

}  // namespace
