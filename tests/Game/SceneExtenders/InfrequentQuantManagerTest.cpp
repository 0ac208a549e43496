// The infrequent-update manager: sections of equal period, the two clocks, their random phases,
// leaving (in both forms), and the console counts.
#include "Game/SceneExtenders/InfrequentQuantManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "Game/SceneExtenders/InfrequentQuantCommands.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"
#include "engine/scene/SceneEvents.h"

namespace {

using Game::InfrequentQuantManager;

// Drives the infrequent-update manager by hand and records when its subscribers run. Counter notes
// the game time of each update and then calls an optional hook, through which a test can
// subscribe, unsubscribe or destroy members in the middle of processing. The fixture controls both
// clocks: GameQuant moves game time and sends the quant event, while Frame moves real time and
// sends the frame event, so either can run while the other stands still. Game time starts at 1000
// ms, so a first run after a single 1 ms quant is recorded as 1001.
class Counter : public Game::InfrequentQuantSubscriber {
public:
    void OnInfrequentQuant() override {
        moments.push_back(eQuantImpl::current);
        if (onQuant) onQuant(*this);
    }
    std::vector<uint32_t> moments;
    std::function<void(Counter&)> onQuant;
};

class InfrequentQuantManagerTest : public ::testing::Test {
protected:
    // Puts the generators and both clocks into a known state before the manager exists, so that
    // due moments, phases and draw counts come out the same in each test.
    void SetUp() override {
        xRnd::Reset();
        eQuantImpl::Reset();
        eQuantImpl::current = 1000;
        xPlatform::SetClockSource([this] { return nanoseconds; });
        manager = std::make_unique<InfrequentQuantManager>();
        InfrequentQuantManager::SetInstance(manager.get());
    }
    void TearDown() override {
        // The manager goes first, while the test's clock is still installed. The clock source
        // captures the fixture, so it has to be replaced before the fixture itself is destroyed.
        manager.reset();
        xPlatform::SetClockSource({});
        xRnd::Reset();
        eQuantImpl::Reset();
    }
    // One game quant: the clock advances, then the in-quant event.
    static void GameQuant(uint32_t ms) {
        eQuantImpl::Advance(ms);
        eEvent(xScene::EV_QUANT).Send();
    }
    // One frame of `ms` real milliseconds without a game quant (the game holds).
    void Frame(uint64_t ms) {
        nanoseconds += ms * 1000000u;
        eEvent(xScene::EV_FRAME).Send();
    }

    uint64_t nanoseconds = 1000000000u;
    std::unique_ptr<InfrequentQuantManager> manager;
};

TEST_F(InfrequentQuantManagerTest, EqualPeriodsShareASectionAndASubscriberJoinsOnlyOnce) {
    Counter a, b, c, d;
    EXPECT_TRUE(manager->Subscribe(&a, 0.5f, false));
    // Periods are compared with a tolerance: 0.5000005 differs from 0.5 by half a millionth and
    // shares its section, while 0.50001 differs by a hundred-thousandth and opens another. The
    // same period on the real clock is kept in a separate list.
    EXPECT_TRUE(manager->Subscribe(&b, 0.5000005f, false));
    EXPECT_TRUE(manager->Subscribe(&c, 0.50001f, false));
    EXPECT_TRUE(manager->Subscribe(&d, 0.5f, true));
    ASSERT_EQ(manager->Sections(false).size(), 2u);
    EXPECT_EQ(manager->Sections(false)[0]->GetMembers().Size(), 2);
    EXPECT_EQ(manager->Sections(true).size(), 1u);

    EXPECT_FALSE(manager->Subscribe(&a, 2.0f, true)) << "subscribed already, with any period";
    EXPECT_EQ(manager->SubscribersCount(), 4);
    EXPECT_FALSE(manager->Unsubscribe(nullptr));
    Counter stranger;
    EXPECT_FALSE(manager->Unsubscribe(&stranger));
    EXPECT_TRUE(manager->Unsubscribe(&a));
    EXPECT_FALSE(a.IsSubscribed());
    EXPECT_TRUE(manager->Subscribe(&a, 2.0f, true)) << "after leaving, any period";
}

TEST_F(InfrequentQuantManagerTest, SeventeenSubscribersMakeTwoSectionsThatRunAtDifferentMoments) {
    std::vector<Counter> counters(17);
    // A section takes 16 members, so the seventeenth subscriber opens a second section of the same
    // period.
    for (Counter& c : counters) ASSERT_TRUE(manager->Subscribe(&c, 1.0f, false));
    ASSERT_EQ(manager->Sections(false).size(), 2u);
    EXPECT_EQ(manager->Sections(false)[0]->GetMembers().Size(), 16);
    EXPECT_EQ(manager->Sections(false)[1]->GetMembers().Size(), 1);

    for (int i = 0; i < 3000; ++i) GameQuant(1);
    // Both ran at the first processing, then each on its own phase, once per period.
    const std::vector<uint32_t>& first = counters[0].moments;
    const std::vector<uint32_t>& last = counters[16].moments;
    ASSERT_GE(first.size(), 3u);
    ASSERT_GE(last.size(), 3u);
    EXPECT_EQ(first[0], 1001u);
    EXPECT_EQ(last[0], 1001u);
    // The phase is drawn after the first run and shifts only the second one; from then on the runs
    // are a full period apart. Splitting a large group this way spreads its work over different
    // quanta.
    EXPECT_NE(first[1], last[1]);
    EXPECT_EQ(first[2] - first[1], 1000u);
    EXPECT_EQ(last[2] - last[1], 1000u);
    EXPECT_EQ(counters[15].moments, first) << "members of one section run together";
}

TEST_F(InfrequentQuantManagerTest, GameTimeIsSilentWhileTheGameHoldsAndRealTimeGoesOn) {
    Counter game, real;
    manager->Subscribe(&game, 0.2f, false);
    manager->Subscribe(&real, 0.2f, true);
    GameQuant(16);
    Frame(16);
    ASSERT_EQ(game.moments.size(), 1u);
    ASSERT_EQ(real.moments.size(), 1u);
    // 1600 ms hold eight periods of 200 ms. With the first run that makes about nine, and the
    // bounds leave one on either side for the random phase and the 16 ms steps.
    for (int i = 0; i < 100; ++i) Frame(16);  // 1.6 s of frames, no quanta
    EXPECT_EQ(game.moments.size(), 1u);
    EXPECT_GE(real.moments.size(), 8u);
    EXPECT_LE(real.moments.size(), 10u);
}

TEST_F(InfrequentQuantManagerTest, EachClockDrawsItsPhaseFromItsOwnGenerator) {
    Counter game, real;
    manager->Subscribe(&game, 1.0f, false);
    manager->Subscribe(&real, 1.0f, true);
    // Each section draws once, at its first run. A frame event makes only the real-time section
    // draw, so the synced generator's count depends on game quanta alone.
    Frame(1);
    EXPECT_EQ(xRnd::std.Counter(), 1u);
    EXPECT_EQ(xRnd::synced.Counter(), 0u) << "a real-time section leaves the shared generator alone";
    GameQuant(1);
    EXPECT_EQ(xRnd::synced.Counter(), 1u);
    EXPECT_EQ(xRnd::std.Counter(), 1u);
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
}

TEST_F(InfrequentQuantManagerTest, AfterTheSceneIsReadyEveryGameSectionRunsAtTheNextQuantWithoutPhase) {
    Counter started, fresh, real;
    manager->Subscribe(&started, 1.0f, false);
    GameQuant(10);
    manager->Subscribe(&fresh, 2.0f, false);
    manager->Subscribe(&real, 1.0f, true);
    // Kept for comparison: the ready event must move the game sections' due moments and leave this
    // one as it is.
    const uint64_t realDue = manager->Sections(true)[0]->RealDue();
    eEvent(xScene::EV_SCENE_READY).Send();
    EXPECT_EQ(manager->Sections(false)[0]->GameDue(), eQuantImpl::current);
    EXPECT_EQ(manager->Sections(false)[1]->GameDue(), eQuantImpl::current);
    EXPECT_EQ(manager->Sections(true)[0]->RealDue(), realDue);
    const uint32_t ready = eQuantImpl::current;
    started.moments.clear();
    for (int i = 0; i < 2500; ++i) GameQuant(1);
    // Due moments advance from the previous due moment, not from the time of the run. Here ready
    // is 1010: the section is due at 1010, runs in the next quant at 1011, and then runs at 2010
    // and 3010, without drifting by the late millisecond.
    EXPECT_EQ(started.moments, (std::vector<uint32_t>{ready + 1, ready + 1000, ready + 2000}));
    EXPECT_EQ(fresh.moments, (std::vector<uint32_t>{ready + 1, ready + 2000}));
}

// A restored game gets its saved sections back once the load made every section due: each in the
// saved order, with its saved members and due moment, ahead of what the load made; a member of
// another period, one that is not subscribed and one named twice are passed over.
TEST_F(InfrequentQuantManagerTest, RestoredSectionsComeFirstWithTheirMembersAndDueMoments) {
    Counter a, b, c, other, loose;
    for (Counter* counter : {&a, &b, &c}) manager->Subscribe(counter, 1.0f, false);
    manager->Subscribe(&other, 2.0f, false);
    eEvent(xScene::EV_SCENE_READY).Send();
    const uint32_t now = eQuantImpl::current;
    const uint32_t counter = xRnd::synced.Counter();
    // The first saved section tries the cases to be passed over: other has period 2, loose never
    // subscribed, and the second c is a repeat. Only c and a are taken into it, in that order.
    manager->RestoreSections({{1.0f, now + 300, {&c, &a, &other, &loose, &c}}, {1.0f, now + 700, {&b}}});

    const auto& sections = manager->Sections(false);
    // Two restored sections, the emptied one of period 1, and the one of period 2.
    ASSERT_EQ(sections.size(), 4u);
    ASSERT_EQ(sections[0]->GetMembers().Size(), 2);
    EXPECT_EQ(sections[0]->GetMembers()[0], &c);
    EXPECT_EQ(sections[0]->GetMembers()[1], &a);
    EXPECT_EQ(sections[0]->GameDue(), now + 300);
    EXPECT_EQ(sections[1]->GameDue(), now + 700);
    EXPECT_EQ(sections[2]->GetMembers().Size(), 0) << "the load's section of period 1, emptied";
    EXPECT_EQ(sections[3]->GetMembers()[0], &other) << "another period stays where it was";
    EXPECT_FALSE(loose.IsSubscribed());

    // One second of quanta is shorter than a full period after any of the expected runs, so each
    // subscriber is recorded exactly once.
    for (int i = 0; i < 1000; ++i) GameQuant(1);
    EXPECT_EQ(a.moments, (std::vector<uint32_t>{now + 300}));
    EXPECT_EQ(c.moments, (std::vector<uint32_t>{now + 300}));
    EXPECT_EQ(b.moments, (std::vector<uint32_t>{now + 700}));
    EXPECT_EQ(other.moments, (std::vector<uint32_t>{now + 1})) << "the load's own section: due at once";
    EXPECT_EQ(manager->Sections(false).size(), 3u) << "the empty section went";
    EXPECT_EQ(xRnd::synced.Counter(), counter) << "restored phases draw nothing";
}

TEST_F(InfrequentQuantManagerTest, TheConsoleCountsSubscribersOfBothClocksAndGameSections) {
    Game::RegisterInfrequentQuantCommands();
    Counter a, b;
    manager->Subscribe(&a, 0.5f, false);
    manager->Subscribe(&b, 0.5f, true);
    const auto run = [](const char* command) {
        // A new capture for each command, so the text holds the output of that command only.
        xConsole::eCapture capture;
        EXPECT_TRUE(xConsole::ExecString(command));
        return capture.Text();
    };
    EXPECT_EQ(run("zqInfrequentQuantManagerSubscribers"), "2\n");
    EXPECT_EQ(run("zqInfrequentQuantManagerSections"), "1\n");

    manager->Unsubscribe(&a);
    EXPECT_EQ(run("zqInfrequentQuantManagerSubscribers"), "1\n");
    // Unsubscribing only takes the member out. Empty sections are dropped when the manager next
    // processes its sections, so the count lags until then.
    EXPECT_EQ(run("zqInfrequentQuantManagerSections"), "1\n") << "the empty section stays until the next quant";
    GameQuant(1);
    EXPECT_EQ(run("zqInfrequentQuantManagerSections"), "0\n");
}

TEST_F(InfrequentQuantManagerTest, LeavingByPeriodFindsASubscriberInALaterSection) {
    // Sixteen members fill the first section, which forces the late one into a second section. A
    // search that stopped at the first section of the right period would miss it.
    std::vector<Counter> counters(16);
    for (Counter& c : counters) manager->Subscribe(&c, 1.0f, false);
    auto late = std::make_unique<Counter>();
    manager->Subscribe(late.get(), 1.0f, false);
    ASSERT_EQ(manager->Sections(false)[1]->GetMembers()[0], late.get());

    EXPECT_TRUE(manager->Unsubscribe(late.get(), 1.0f, false));
    EXPECT_FALSE(late->IsSubscribed());
    EXPECT_EQ(manager->SubscribersCount(), 16);
    late.reset();  // freed: the manager must never call it again
    // 1.5 s is longer than the period, so the sections come due again after the subscriber has
    // been freed.
    for (int i = 0; i < 1500; ++i) GameQuant(1);

    // Named with the wrong period or clock, it still leaves.
    Counter odd;
    manager->Subscribe(&odd, 3.0f, true);
    EXPECT_TRUE(manager->Unsubscribe(&odd, 1.0f, false));
    EXPECT_EQ(manager->SubscribersCount(), 16);
    EXPECT_FALSE(manager->Unsubscribe(&odd, 3.0f, true));
}

TEST_F(InfrequentQuantManagerTest, MembersMayLeaveDuringTheirUpdate) {
    auto self = std::make_unique<Counter>();
    Counter other, keeper;
    manager->Subscribe(&keeper, 1.0f, false);
    manager->Subscribe(&other, 1.0f, false);
    manager->Subscribe(self.get(), 1.0f, false);
    // The last member runs first: it frees itself and makes the others leave.
    self->onQuant = [&](Counter&) {
        manager->Unsubscribe(&other);
        manager->Unsubscribe(&keeper);
        self.reset();
    };
    GameQuant(1);
    EXPECT_EQ(self, nullptr);
    EXPECT_TRUE(other.moments.empty());
    EXPECT_TRUE(keeper.moments.empty());
    EXPECT_EQ(manager->SubscribersCount(), 0);
}

TEST_F(InfrequentQuantManagerTest, ASubscriberLeavesTheApplicationsManagerWhenDestroyed) {
    {
        Counter gone;
        manager->Subscribe(&gone, 1.0f, true);
        EXPECT_EQ(manager->SubscribersCount(), 1);
    }
    // Nothing unsubscribed it by hand: the subscriber's own destruction took it out, through the
    // instance set in SetUp. The frame that follows would reach the dead object if it were still
    // listed.
    EXPECT_EQ(manager->SubscribersCount(), 0);
    Frame(1);
}

TEST_F(InfrequentQuantManagerTest, ASectionOpenedDuringProcessingWaitsForTheNextEvent) {
    Counter first, joined;
    manager->Subscribe(&first, 1.0f, false);
    first.onQuant = [&](Counter&) {
        // The different period makes the manager open a new section while it is going through the
        // existing ones. The check keeps later runs from subscribing it again.
        if (!joined.IsSubscribed()) manager->Subscribe(&joined, 0.25f, false);
    };
    GameQuant(1);
    EXPECT_TRUE(joined.moments.empty());
    GameQuant(1);
    EXPECT_EQ(joined.moments.size(), 1u);
}

}  // namespace
