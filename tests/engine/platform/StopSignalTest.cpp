// Ctrl-C and SIGTERM as a program that leaves cleanly sees them: noted, ending nothing, also when
// they come again (timeout hands its command a SIGTERM twice); one the program was started with
// ignored stays ignored. Each case runs in a child process, so this one keeps its own handling,
// and starts from the default action, whatever the test runner was started with.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include "engine/platform/StopSignal.h"

namespace {

class StopSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(StopSignalTest, IsNotedAndEndsNothingThoughItComesTwice) {
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            std::signal(signal, SIG_DFL);
            xPlatform::CatchStopSignals();
            if (xPlatform::StopSignal() != 0) _exit(2);
            std::raise(signal);
            if (xPlatform::StopSignal() != signal) _exit(3);
            std::raise(signal);
            _exit(xPlatform::StopSignal() == signal ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_P(StopSignalTest, ResetForgetsTheSignalAndGivesTheDefaultBack) {
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            std::signal(signal, SIG_DFL);
            xPlatform::CatchStopSignals();
            std::raise(signal);
            xPlatform::ResetStopSignals();
            if (xPlatform::StopSignal() != 0) _exit(2);
            std::raise(signal);
            _exit(4);
        },
        ::testing::KilledBySignal(signal), "");
}

TEST_P(StopSignalTest, IgnoredAtTheStartStaysIgnored) {
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            std::signal(signal, SIG_IGN);
            xPlatform::CatchStopSignals();
            std::raise(signal);
            if (xPlatform::StopSignal() != 0) _exit(2);
            // Caught again (a win's after-match catches them a second time): still ignored.
            xPlatform::CatchStopSignals();
            std::raise(signal);
            _exit(xPlatform::StopSignal() == 0 && std::signal(signal, SIG_IGN) == SIG_IGN ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == SIGINT ? "Interrupt" : "Terminate"; });

TEST(StopSignalExitCode, IsTheShellsCodeForTheSignal) {
    EXPECT_EQ(xPlatform::StopSignalExitCode(SIGINT), 130);
    EXPECT_EQ(xPlatform::StopSignalExitCode(SIGTERM), 143);
}

}  // namespace
