/*
 * Checks a task that waits for a given number of seconds by comparing the game clock with a
 * deadline kept in milliseconds. Activating it sets the deadline, each update answers working
 * until the clock reaches it and done at that point, and a save stores the time left instead of
 * the deadline. The fixture moves the shared static clock by hand, so it is reset before and after
 * each test.
 */
#include "Game/AI/Tasks/WaitingTask.h"

#include <gtest/gtest.h>

#include "support/SdlRoundTrip.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/QuantClock.h"

namespace {

using namespace Game::AI;

auto save = [](WaitingTask& t, xIo::xSdl::eWriter& w) { t.Save(w); };

class WaitingTaskTest : public ::testing::Test {
protected:
    void SetUp() override { eQuantImpl::Reset(); eQuantImpl::current = 5000; }
    void TearDown() override { eQuantImpl::Reset(); }
};

TEST_F(WaitingTaskTest, StandsForItsTimeThenIsDone) {
    WaitingTask task;
    WaitingStaticParams params(0.8f);
    task.SetParams(&params, nullptr);
    task.Activate();
    EXPECT_EQ(task.Update(), TASK_WORKING);
    // 0.8 s from 5000 gives a deadline of 5800: at 5799 the task still works, at 5800 it is done.
    eQuantImpl::current += 799;
    EXPECT_EQ(task.Update(), TASK_WORKING);
    eQuantImpl::current += 1;
    EXPECT_EQ(task.Update(), TASK_DONE);
    EXPECT_EQ(task.Timer(), 0u);
}

TEST_F(WaitingTaskTest, NoStandTimeIsInvalidAndDueAtOnceAsIsZero) {
    for (float standTime : {0.0f, -1.0f}) {
        SCOPED_TRACE(standTime);
        WaitingTask task;
        WaitingStaticParams params(standTime);
        task.SetParams(&params, nullptr);
        xConsole::eCapture console;
        task.Activate();
        // Only the negative time is reported as invalid, yet both are due at the first update.
        EXPECT_EQ(console.Text().find("validate is fail") != std::string::npos, standTime < 0.0f);
        EXPECT_EQ(task.Update(), TASK_DONE);
    }
}

TEST_F(WaitingTaskTest, ASaveTakenBeforeTheEndEndsAsLongAfterTheLoad) {
    WaitingTask task;
    WaitingStaticParams params(4.0f);
    task.SetParams(&params, nullptr);
    task.Activate();
    eQuantImpl::current += 2500;  // 1.5 s left
    const std::string text =
        TestSupport::SdlStoreText(task, save);

    eQuantImpl::current = 90000;
    WaitingTask loaded;
    auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/test.sav");
    loaded.Load(reader);
    EXPECT_TRUE(loaded.IsActive());
    EXPECT_EQ(loaded.Params().standTime, 4.0f);
    // The 1.5 s left are counted from 90000, so the end falls at 91500, not at the old 9000.
    eQuantImpl::current += 1499;
    EXPECT_EQ(loaded.Update(), TASK_WORKING);
    eQuantImpl::current += 1;
    EXPECT_EQ(loaded.Update(), TASK_DONE);

    WaitingTask again;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(loaded, again, [](WaitingTask& t, xIo::xSdl::eWriter& w) { t.Save(w); },
                                               [](WaitingTask& t, xIo::xSdl::eReader& r) { t.Load(r); }));
}

TEST_F(WaitingTaskTest, OldAndDamagedSavesLoad) {
    WaitingTask loaded;
    auto reader = xIo::xSdl::eReader::FromText(R"({base {status "sleeping"}} {time 3.0} {status "done"} {timer -2.0})");
    loaded.Load(reader);
    // Neither the unknown word in the base nor the status outside it takes hold, so the task stays
    // idle.
    EXPECT_EQ(loaded.GetStatus(), TASK_IDLE);
    EXPECT_EQ(loaded.Timer(), eQuantImpl::current);  // a deadline already past is due now
}

TEST_F(WaitingTaskTest, ACopyCarriesTheRunningWait) {
    WaitingTask task;
    WaitingStaticParams params(2.0f);
    task.SetParams(&params, nullptr);
    task.Activate();
    std::unique_ptr<Task> copy = task.Clone();
    EXPECT_TRUE(copy->IsActive());
    EXPECT_EQ(static_cast<WaitingTask&>(*copy).Timer(), task.Timer());
    task.Deactivate();
    EXPECT_EQ(task.Params().standTime, -1.0f);
}

}  // namespace
