/*
 * Checks what failed assertions, fatal errors and plain messages write to the error log, show in a
 * box and do to the process. Helper functions fail on a line they record themselves, so the
 * expected file, function and line can be built exactly. A box capture supplies the user's answer:
 * Cancel lets an assertion return, OK ends the process with code 1. Cases that end the process run
 * as death tests.
 */
#include "StdLibrary/Std/Assert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "StdLibrary/Std/FatalErrorSource.h"
#include "StdLibrary/Std/LogManager.h"
#include "StdLibrary/Std/LogStream.h"
#include "support/BoxCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace DiagTest {

// Line of the check that is about to fail, written by the helpers and read by the tests to build
// the expected text.
int g_failingLine = 0;

void FailingCheck(int value) {
    // The check must stay on the very next line, otherwise the recorded number and the reported
    // one differ.
    g_failingLine = __LINE__ + 1;
    Assert(value == 2);
}

// Set only behind the check, so true proves that the failed AssertEx returned. The test resets it
// before the call.
bool g_reachedAfterCheck = false;
void FailingCheckWithMessage(const std::string& name) {
    g_failingLine = __LINE__ + 1;
    AssertEx(name.size() < 3, "Name too long: " + name);
    g_reachedAfterCheck = true;
}

}  // namespace DiagTest

namespace {

class Assertions : public testing::Test {
protected:
    void SetUp() override { logs.Record(LogManager::ErrorChannel); }
    TestSupport::LogCapture logs;
};

TEST_F(Assertions, FailedAssertLogsTwoLinesAndReturnsOnCancel) {
    TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
    DiagTest::FailingCheck(1);

    const std::string file = __FILE__;
    const std::string line = std::to_string(DiagTest::g_failingLine);
    const std::string report = "Assert failed, value == 2, " + file + ", DiagTest::FailingCheck, " + line;
    // A failure by way of the macro gives two log lines: a short one in the form file(line), then
    // the full report, which is also the text of the box. Both end in CR LF.
    EXPECT_THAT(logs.error.lines, ElementsAre(file + "(" + line + ") : Assert() failed\r\n", report + "\r\n"));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(xPlatform::eBoxKind::Assertion, boxes.Boxes()[0].kind);
    EXPECT_EQ("Assert failed! Cancel to continue.", boxes.Boxes()[0].caption);
    EXPECT_EQ(report, boxes.Boxes()[0].text);
    EXPECT_EQ(0x41031u, boxes.Boxes()[0].style);
    // Error lines are copied to the debug log.
    EXPECT_THAT(logs.DebugFile(), HasSubstr(report + "\r\n"));
}

TEST_F(Assertions, FailedAssertExNamesItsMessage) {
    TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
    DiagTest::g_reachedAfterCheck = false;
    DiagTest::FailingCheckWithMessage("long");

    const std::string file = __FILE__;
    const std::string line = std::to_string(DiagTest::g_failingLine);
    // The short line carries the message in place of the expression, while the report has both.
    // "long" has four characters, so size() < 3 fails.
    EXPECT_THAT(logs.error.lines,
                ElementsAre(file + "(" + line + ") : AssertEx(Name too long: long) failed\r\n",
                            "AssertEx failed, name.size() < 3, Name too long: long, " + file +
                                ", DiagTest::FailingCheckWithMessage, " + line + "\r\n"));
    EXPECT_TRUE(DiagTest::g_reachedAfterCheck);
}

// The counter goes from 0 to 1 to 2, so a condition evaluated twice, or not at all, would show up
// in the final value.
TEST_F(Assertions, PassingChecksAreSilentAndEvaluateOnce) {
    TestSupport::BoxCapture boxes;
    int evaluated = 0;
    Assert(++evaluated == 1);
    AssertEx(++evaluated == 2, "second");
    // Written without braces on purpose of the check: the macros must expand to a single
    // statement, or the else would not belong to this if.
    if (evaluated) Assert(true);
    else AssertEx(false, "never");

    EXPECT_EQ(2, evaluated);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(logs.error.lines.empty());
}

TEST_F(Assertions, LongTextIsCutTo1024Characters) {
    TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
    const std::string text(2000, 'w');
    // Called directly, AssertFailed logs one line, not two; the file(line) entry belongs to the
    // macro. The text is cut to 1024 characters before CR LF is added, so the line break survives
    // the cut.
    StdLib::AssertFailed("%s", text.c_str());

    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(text.substr(0, 1024), boxes.Boxes()[0].text);
    EXPECT_THAT(logs.error.lines, ElementsAre(text.substr(0, 1024) + "\r\n"));
}

TEST_F(Assertions, ShowMessageIsAPlainBoxTitledMessage) {
    TestSupport::BoxCapture boxes(xPlatform::IDOK);
    // The answer given to the box is the return value, and nothing goes to the error channel.
    EXPECT_EQ(xPlatform::IDOK, StdLib::ShowMessage("%d units lost", 3));

    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(xPlatform::eBoxKind::Information, boxes.Boxes()[0].kind);
    EXPECT_EQ("Message", boxes.Boxes()[0].caption);
    EXPECT_EQ("3 units lost", boxes.Boxes()[0].text);
    EXPECT_EQ(0u, boxes.Boxes()[0].style);
    EXPECT_TRUE(logs.error.lines.empty());
}

TEST_F(Assertions, TheFileBeingReadIsNamedInFailedChecksAndFatalErrorsOnly) {
    TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
    {
        // Objects of this type nest by scope: the inner name replaces the outer one, and the outer
        // one applies again when the inner object is destroyed. A text that already begins with
        // the current name is not prefixed a second time, and ShowMessage is never prefixed here.
        StdLib::FatalErrorSource graph("/gamedata/graph.xml");
        StdLib::AssertFailed("StackArray<%d>: overflow %d", 8, 9);
        {
            StdLib::FatalErrorSource campaign("/map/a/campaign.xml");
            StdLib::AssertFailed("Too much tips");
            StdLib::AssertFailed("/map/a/campaign.xml: named already");
            StdLib::ShowMessage("a message");
        }
        StdLib::AssertFailed("back out");
    }
    StdLib::AssertFailed("no file");
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes()) texts.push_back(box.text);
    EXPECT_THAT(texts, ElementsAre("/gamedata/graph.xml: StackArray<8>: overflow 9", "/map/a/campaign.xml: Too much tips",
                                   "/map/a/campaign.xml: named already", "a message", "/gamedata/graph.xml: back out",
                                   "no file"));
}

using AssertionsDeathTest = Assertions;

TEST_F(AssertionsDeathTest, WithoutHandlerAFailedAssertEndsWithExitCode1) {
    EXPECT_EXIT(DiagTest::FailingCheck(0), testing::ExitedWithCode(1), "Assert failed");
}

TEST_F(AssertionsDeathTest, OkOnTheAssertionBoxEndsWithExitCode1) {
    // The empty pattern accepts whatever the child process prints, so the exit code alone decides.
    EXPECT_EXIT(
        {
            TestSupport::BoxCapture boxes(xPlatform::IDOK);
            DiagTest::FailingCheck(0);
        },
        testing::ExitedWithCode(1), "");
}

TEST_F(AssertionsDeathTest, FatalErrorLogsTheCutTextAndEndsWithExitCode1) {
    const std::string text(2000, 'f');
    // Cancel breaks into the debugger first, then the process ends all the same.
    EXPECT_EXIT(
        {
            TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
            StdLib::FatalError("%s", text.c_str());
        },
        testing::ExitedWithCode(1), "");
    // The child process wrote this file, and the parent reads it afterwards. The pattern has to
    // match the whole content, so exactly one entry exists, cut from 2000 to 1024 characters.
    EXPECT_THAT(logs.ErrorFile(), testing::MatchesRegex("[0-9.]+: f{1024}\r\n"));
}

TEST_F(AssertionsDeathTest, FatalErrorWithoutHandlerEndsWithExitCode1) {
    EXPECT_EXIT(StdLib::FatalError("Cannot open %s", "units.xml"), testing::ExitedWithCode(1),
                "Application aborted! Cancel to debug.");
}

}  // namespace
