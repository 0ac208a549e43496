/*
 * Checks the text that the start-up timing macros write to the debug log. RunNestedStartup opens
 * an inner block inside an outer one, moves a nanosecond counter by hand between the macros and
 * returns their source line numbers. The fixture feeds that counter in as real time and records
 * the log, so durations and line numbers can be compared exactly.
 */
#include "StdLibrary/Std/StartupTimer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "engine/platform/Clock.h"

using testing::ElementsAre;
using testing::MatchesRegex;

namespace DiagTest {

struct StartupLines {
    int outerStart, splash, innerStart, innerStep, innerEnd, outerEnd;
};

// Advances the test's real time by milliseconds.
StartupLines RunNestedStartup(uint64_t& nowNs) {
    const auto advance = [&nowNs](uint64_t ms) { nowNs += ms * 1'000'000ull; };
    StartupLines lines{};
    // The macro logs its own line number, so it must stay directly below this assignment; a line
    // put between them breaks the expected prefix.
    lines.outerStart = __LINE__ + 1;
    STARTUP_TIMER(outer, "Application::Init()");
    advance(15);
    lines.splash = __LINE__ + 1;
    STARTUP_STEP(outer, "Loading splash");
    {
        lines.innerStart = __LINE__ + 1;
        STARTUP_TIMER(inner, "Mounting");
        advance(250);
        lines.innerStep = __LINE__ + 1;
        // A step counts from the start of its own block: this one shows 0.2500 s, although 0.2650
        // s have passed since the outer start.
        STARTUP_STEP(inner, "Resources");
        advance(250);
        // Ended by its scope, the block names the line where it started.
        lines.innerEnd = lines.innerStart;
    }
    // 15 + 250 + 250 + 1985 = 2500 ms, the 2.5000 s expected when the outer block ends.
    advance(1985);
    lines.outerEnd = __LINE__ + 1;
    STARTUP_END(outer);
    return lines;
}

}  // namespace DiagTest

namespace {

// The stages measure work in real time; the game's clock stands still meanwhile, as the host's
// paced clock does within a frame.
class StartupTiming : public testing::Test {
protected:
    void SetUp() override {
        logs.Record(LogManager::DebugChannel);
        xPlatform::SetRealTimeSource([this] { return nowNs; });
        xPlatform::SetClockSource([] { return 1'000'000'000ull; });
    }
    void TearDown() override {
        // The sources are global and one lambda captures this fixture, so both are emptied before
        // it is destroyed.
        xPlatform::SetClockSource({});
        xPlatform::SetRealTimeSource({});
    }

    uint64_t nowNs = 1'000'000'000'000ull;
    TestSupport::LogCapture logs;
};

TEST_F(StartupTiming, NestedBlocksWriteTheThreeLineShapes) {
    const DiagTest::StartupLines at = DiagTest::RunNestedStartup(nowNs);

    const std::string p = std::string(__FILE__);
    const auto prefix = [&p](int line) { return p + "(" + std::to_string(line) + "):   [StartupRunNestedStartup() ] "; };
    EXPECT_THAT(logs.debug.lines,
                ElementsAre(prefix(at.outerStart) + ">>>> Application::Init() starting...\r\n",
                            prefix(at.splash) + "    >> Loading splash started in 0.0150 s\r\n",
                            prefix(at.innerStart) + "    >>>> Mounting starting...\r\n",
                            prefix(at.innerStep) + "        >> Resources started in 0.2500 s\r\n",
                            prefix(at.innerEnd) + "    >>>> Mounting started in 0.5000 s\r\n",
                            prefix(at.outerEnd) + ">>>> Application::Init() started in 2.5000 s\r\n"));
}

TEST_F(StartupTiming, MemoryTracingPutsAMemoryLineBeforeEachLine) {
    StdLib::StartupMemoryTracing() = true;
    {
        STARTUP_TIMER(block, "Traced");
        STARTUP_STEP(block, "Step");
    }
    // Reset only after the scope above has closed, because the block's end writes a traced pair of
    // lines too.
    StdLib::StartupMemoryTracing() = false;

    // Start, step and end give two lines each, so the memory lines stand at 0, 2 and 4.
    ASSERT_EQ(6u, logs.debug.lines.size());
    for (size_t i = 0; i < 6; i += 2) {
        EXPECT_THAT(logs.debug.lines[i], MatchesRegex("\\[Memory\\] \\[.*StartupTimerTest.cpp,[0-9]+,TestBody\\] .*"));
    }
    EXPECT_THAT(logs.debug.lines[1], testing::HasSubstr(">>>> Traced starting..."));
}

}  // namespace
