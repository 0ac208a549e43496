/*
 * Checks the path of a report from the debug functions to the current error handler, the captures
 * and the console. Captures collect reports with their source and level, the default handler words
 * each one as a console line, and the handler made last takes over until it is destroyed.
 * Handlers, captures and quiet are in force for as long as their objects live, so the scopes in
 * these tests decide who hears what.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleQuiet.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/ErrorHandler.h"
#include "engine/core/Format.h"

TEST(Debug, ReportsAreCapturedWithSourceAndLevel) {
    xDebug::eCapture capture;
    // The text is formatted before it is reported: %1% and %2% become "a" and 1.
    xDebug::Error("EntityExtenders/Health", 95, format("%1% - %2%: expression failed: extender != NULL", "a", 1));
    xDebug::Warning(1, "PlayerManagement/PlayerManager", 125, "Cannot find current player");

    const auto reports = capture.Reports();
    ASSERT_EQ(2u, reports.size());
    EXPECT_EQ(xDebug::eReport::eKind::Error, reports[0].kind);
    EXPECT_EQ("EntityExtenders/Health", reports[0].file);
    EXPECT_EQ(95, reports[0].line);
    EXPECT_EQ("a - 1: expression failed: extender != NULL", reports[0].text);
    EXPECT_EQ(1, reports[1].level);
    EXPECT_EQ(1u, capture.Errors().size());
    // Reduces the captured warnings to their texts, which also shows that the error is not among
    // them.
    EXPECT_EQ(std::vector<std::string>{"Cannot find current player"}, [&] {
        std::vector<std::string> texts;
        for (const auto& w : capture.Warnings()) texts.push_back(w.text);
        return texts;
    }());
}

// A failure its caller words is an error report like any other, its line the caller's text whole.
TEST(Debug, DefaultHandlerWritesOneErrorLineToTheConsole) {
    xConsole::eCapture console;
    xDebug::eCapture capture;
    xDebug::Error("Campaigns/CampaignsManager", 574, "Current campaign not set (3)");
    xDebug::Warning(0, "GameStates/GameStateMainMenu", 155, "can not play startup videos");
    // A failure has no source or line to put in front, so its text is the whole line; it is
    // written in mode 3, as the error is.
    xDebug::Failure("Cannot load game first: /saves/save0/map.sav(5): error: the data ends inside a block");
    ASSERT_EQ(3u, console.Pieces().size());
    EXPECT_EQ(3, console.Pieces()[0].mode);
    EXPECT_EQ(3, console.Pieces()[2].mode);
    EXPECT_EQ((std::vector<std::string>{"Campaigns/CampaignsManager(574): error: Current campaign not set (3)",
                                        "GameStates/GameStateMainMenu(155): warning 0: can not play startup videos",
                                        "Cannot load game first: /saves/save0/map.sav(5): error: the data ends inside a block"}),
              console.Lines());
    // The error and the failure count as errors, the warning does not.
    ASSERT_EQ(2u, capture.Errors().size());
    EXPECT_EQ("Cannot load game first: /saves/save0/map.sav(5): error: the data ends inside a block", capture.Errors()[1].Line());
}

namespace {
// Overrides just the hook called with the report, so the console line still comes from the base
// class.
class CountingHandler : public xDebug::eErrorHandler {
public:
    void OnErrorMsgBefore(const xDebug::eReport& report) override { seen.push_back(report.text); }
    std::vector<std::string> seen;
};
}  // namespace

// Handlers nest like a stack: making one puts it in charge, and destroying it gives the reports
// back to the one before. The inner scope therefore has to close before the second error is sent.
TEST(Debug, TheLastHandlerMadeReceivesReportsUntilItGoes) {
    xConsole::eCapture console;
    {
        CountingHandler outer;
        {
            CountingHandler inner;
            EXPECT_EQ(&inner, &xDebug::eErrorHandler::Current());
            xDebug::Error("f", 1, "first");
            EXPECT_EQ(std::vector<std::string>{"first"}, inner.seen);
        }
        xDebug::Error("f", 2, "second");
        EXPECT_EQ(std::vector<std::string>{"second"}, outer.seen);
        // The base class answers no to a retry, and this handler doesn't change that.
        EXPECT_FALSE(outer.OnRetry());
    }
    EXPECT_EQ(2u, console.Lines().size());  // inherited Error still writes the line
}

// Work done once aside and then for real says what it finds once: while quiet, neither console text
// nor reports reach a capture, the handler or the console.
TEST(Debug, NothingIsSaidWhileQuiet) {
    xConsole::eCapture console;
    // Both captures are made before the quiet begins, so they would hear anything that got through
    // it.
    xDebug::eCapture capture;
    {
        xConsole::eQuiet quiet;
        EXPECT_TRUE(xConsole::Quiet());
        xDebug::Error("a", 1, "an error");
        xDebug::Warning(1, "a", 2, "a warning");
        xDebug::Failure("Cannot load game x");
        xConsole::eWriter(xConsole::MODE_ERROR) << "a line" << xConsole::endl;
    }
    EXPECT_FALSE(xConsole::Quiet());
    EXPECT_TRUE(capture.Reports().empty());
    EXPECT_TRUE(console.Pieces().empty());
    // The same captures hear this one, so they were working all along and it was the quiet that
    // kept them empty.
    xDebug::Error("a", 3, "said");
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(console.Text().find("said"), std::string::npos);
}
