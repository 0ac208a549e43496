// Ctrl-C and SIGTERM as a program that leaves cleanly sees them: noted, ending nothing, also when
// they come again (timeout hands its command a SIGTERM twice). Each case runs in a child process,
// so this one keeps its own handling.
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
            xPlatform::CatchStopSignals();
            std::raise(signal);
            xPlatform::ResetStopSignals();
            if (xPlatform::StopSignal() != 0) _exit(2);
            std::raise(signal);
            _exit(4);
        },
        ::testing::KilledBySignal(signal), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == SIGINT ? "Interrupt" : "Terminate"; });

TEST(StopSignalExitCode, IsTheShellsCodeForTheSignal) {
    EXPECT_EQ(xPlatform::StopSignalExitCode(SIGINT), 130);
    EXPECT_EQ(xPlatform::StopSignalExitCode(SIGTERM), 143);
}

}  // namespace
