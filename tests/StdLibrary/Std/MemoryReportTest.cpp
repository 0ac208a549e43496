/*
 * Checks the text of the memory reports by recording the lines that reach the debug channel. One
 * kind of line takes given figures and shows the change since the line before, which makes the
 * last usage a state kept between calls. The other kind reads the machine's real memory, so its
 * numbers are matched by pattern.
 */
#include "StdLibrary/Std/MemoryReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"
#include "StdLibrary/Std/LogIndent.h"

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

class MemoryReports : public testing::Test {
protected:
    // The last usage outlives a test, so it is reset before and after each one; the first line
    // then counts its change from zero.
    void SetUp() override {
        logs.Record(LogManager::DebugChannel);
        StdLib::ResetLastMemoryUsage();
    }
    void TearDown() override { StdLib::ResetLastMemoryUsage(); }
    TestSupport::LogCapture logs;
};

TEST_F(MemoryReports, MemoryLinesCarryTheChangeSinceThePreviousLine) {
    constexpr uint64_t GiB = 1024ull * 1024 * 1024;
    // The figures are total and free memory. 16 - 10 gives 6 GiB used, 37.50 percent, and a change
    // of +6 GiB after the reset. The second call has 4 GiB used, 25.00 percent, and so a change of
    // -2 GiB. Its indent comes after the bracket, and the qualified function name is cut to Init.
    StdLib::LogMemoryUsage({16 * GiB, 10 * GiB}, "Game/App.cpp", 12, "Game::Application::Init");
    StdLib::PushLogIndent();
    StdLib::LogMemoryUsage({16 * GiB, 12 * GiB}, "Game/App.cpp", 20, "Init");
    StdLib::PopLogIndent();

    EXPECT_THAT(logs.debug.lines,
                ElementsAre("[Memory] [Game/App.cpp,12,Init] Memory, used/total: 6442450944 bytes/17179869184 bytes, "
                            "37.50% used, +6442450944 bytes\r\n",
                            "[Memory] [Game/App.cpp,20,Init]     Memory, used/total: 4294967296 bytes/17179869184 "
                            "bytes, 25.00% used, -2147483648 bytes\r\n"));
}

TEST_F(MemoryReports, UnitFollowsTheFlags) {
    struct Case {
        int flags;
        const char* unit;
    };
    // 24 is 8 and 16 together, where the megabytes win.
    for (const Case& c : {Case{0, "bytes"}, Case{8, "KB"}, Case{16, "MB"}, Case{24, "MB"}}) {
        // The recorder gathers lines across the rounds, so it is emptied for each.
        logs.debug.lines.clear();
        StdLib::DumpMemoryStatus("Check", c.flags);
        const std::string unit = c.unit;
        EXPECT_THAT(logs.debug.lines, ElementsAre(MatchesRegex("Memory\\(Check\\) Physical, used/total: [0-9]+ " + unit +
                                                                "/[0-9]+ " + unit + "\r\n")))
            << c.flags;
    }
}

TEST_F(MemoryReports, NullLabelGivesAnEmptyLabel) {
    StdLib::DumpMemoryStatus(nullptr, 0);
    EXPECT_THAT(logs.debug.lines,
                ElementsAre(MatchesRegex("Memory\\(\\) Physical, used/total: [0-9]+ bytes/[0-9]+ bytes\r\n")));
}

TEST_F(MemoryReports, DetailedReportHasTenLines) {
    // 17 is 16 + 1: the 16 selects megabytes as in the unit test above, and the added 1 turns the
    // single line into the detailed report.
    StdLib::DumpMemoryStatus("App_Run begin", 17);
    EXPECT_THAT(logs.debug.lines,
                ElementsAre("-----------------Memory(App_Run begin)---------------\r\n",
                            MatchesRegex("[0-9]+ total MB of virtual memory.\r\n"),
                            MatchesRegex("[0-9]+  free MB of virtual memory.\r\n"),
                            MatchesRegex("[0-9]+ total MB of physical memory.\r\n"),
                            MatchesRegex("[0-9]+  free MB of physical memory.\r\n"),
                            MatchesRegex("[0-9]+  used MB of physical memory.\r\n"),
                            MatchesRegex("[0-9]+ total MB of paging file.\r\n"),
                            MatchesRegex("[0-9]+  free MB of paging file.\r\n"),
                            MatchesRegex("[0-9]+  percent of memory is in use.\r\n"),
                            std::string(55, '-') + "\r\n"));
}

}  // namespace
