// Game-time timers in the scene's timer storage: when they fire, changes made from inside a
// callback, the editor, and the scene closing under running timers.
#include "Game/SceneExtenders/MainTimersStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SceneExtenders/OnTimerWork.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/SceneExtenders/TimerSealed.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"

namespace {

using Utility::TimerSealed;

// Runs game-time timers through the scene's timer storage and records what reaches their owner. A
// Worker starts a TimerSealed, Quant advances the scene's clock, and the storage calls OnTimer,
// which notes the argument and the moment before running the test's own callback. That callback,
// or the one for the closing scene, is where tests change timers while the storage is busy with
// them. The clock and the extender registry are global, so the fixture resets both around each
// test and opens a fresh scene.
class Worker : public Utility::OnTimerWork {
public:
    void OnTimer(std::uintptr_t argument) override {
        fired.emplace_back(argument, eQuantImpl::current);
        if (onTimer) onTimer(argument);
    }
    std::vector<uint32_t> Moments() const {
        std::vector<uint32_t> moments;
        for (const auto& f : fired) moments.push_back(f.second);
        return moments;
    }
    void OnSceneClosing() override {
        if (onClosing) onClosing();
    }
    std::vector<std::pair<std::uintptr_t, uint32_t>> fired;
    std::function<void(std::uintptr_t)> onTimer;
    std::function<void()> onClosing;
};

// Gives the value that OnTimer receives for this timer, by which an owner of several can tell them
// apart.
std::uintptr_t Address(const TimerSealed& timer) { return reinterpret_cast<std::uintptr_t>(&timer); }

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        eQuantImpl::Reset();
        // Any scene left open is closed before the registry is emptied, and the extenders are
        // registered before the new scene opens, so that it gets its timer storage.
        xScene::Close();
        xScene::eExtender::ResetRegistry();
        Game::RegisterSceneExtenders();
        OpenScene();
    }
    void TearDown() override {
        xScene::Close();
        xScene::eExtender::ResetRegistry();
        eQuantImpl::Reset();
    }
    static void OpenScene(bool gameMode = true) {
        auto* scene = new xScene::eScene(true);  // closed (and freed) by xScene::Close
        scene->GameMode(gameMode);
    }
    static void Quant(uint32_t ms) { xScene::eScene::the->Quant(ms); }
    static Utility::MainTimersStorage* Storage() { return Utility::FindSceneExtender<Utility::MainTimersStorage>(); }
};

TEST_F(TimersTest, ALateTimerFiresOnceAndCountsItsNextPeriodFromThatQuant) {
    Worker worker;
    TimerSealed timer;
    worker.StartTimer(2.0f, &timer);
    EXPECT_TRUE(timer.IsRegistered());
    EXPECT_EQ(timer.Due(), 2000u);
    // The clock runs 1000, 2000, 3900, 7000, 8000, 9000. The timer fires at 2000 and is next due
    // at 4000, which 3900 misses. At 7000 the moments 4000 and 6000 have both passed, yet it fires
    // once and counts on from 7000, so 9000 is next.
    for (uint32_t step : {1000u, 1000u, 1900u, 3100u, 1000u, 1000u}) Quant(step);
    EXPECT_EQ(worker.Moments(), (std::vector<uint32_t>{2000, 7000, 9000}));
    EXPECT_EQ(worker.fired[0].first, Address(timer)) << "the argument is the timer's address";
}

TEST_F(TimersTest, ACallbackThatUnregistersALaterTimerPreventsItsCall) {
    Worker first, second;
    TimerSealed a, b;
    first.StartTimer(1.0f, &a);
    second.StartTimer(1.0f, &b);
    // Both timers are due in the same quant and a is called first, so b is removed when its own
    // call is already due.
    first.onTimer = [&](std::uintptr_t) { b.Unregister(); };
    Quant(1000);
    EXPECT_EQ(first.fired.size(), 1u);
    EXPECT_TRUE(second.fired.empty());
    EXPECT_FALSE(b.IsRegistered());
    EXPECT_EQ(Storage()->Count(), 1);
    Quant(1000);
    EXPECT_EQ(first.fired.size(), 2u);
    EXPECT_TRUE(second.fired.empty());
}

TEST_F(TimersTest, ATimerDestroyedByACallbackIsNotCalled) {
    Worker first, second;
    TimerSealed a;
    auto b = std::make_unique<TimerSealed>();
    first.StartTimer(0.5f, &a);
    second.StartTimer(0.5f, b.get());
    // This goes further than unregistering: the timer object itself is gone while the storage is
    // still working through the due timers, so the storage must not touch it again.
    first.onTimer = [&](std::uintptr_t) { b.reset(); };
    Quant(500);
    EXPECT_TRUE(second.fired.empty());
    EXPECT_EQ(Storage()->Count(), 1);
}

TEST_F(TimersTest, ATimerStartedByACallbackComesUpAtTheNextQuant) {
    Worker worker, late;
    TimerSealed a, started;
    worker.StartTimer(1.0f, &a);
    worker.onTimer = [&](std::uintptr_t) {
        // The check keeps later firings of the outer timer from starting this one anew. With
        // period 0 at clock 1000 it is already due, but it has to wait for the quant that ends at
        // 1016.
        if (!started.IsRegistered()) late.StartTimer(0.0f, &started);
    };
    Quant(1000);
    EXPECT_TRUE(late.fired.empty());
    EXPECT_TRUE(started.IsRegistered());
    EXPECT_EQ(Storage()->Count(), 2);
    Quant(16);
    EXPECT_EQ(late.Moments(), (std::vector<uint32_t>{1016}));
    Quant(16);
    EXPECT_EQ(late.fired.size(), 2u) << "a period of 0 fires at every quant";
}

TEST_F(TimersTest, ATimerDueAtTheClocksStartFiresAtTheFirstQuant) {
    Worker worker;
    TimerSealed timer;
    ASSERT_EQ(eQuantImpl::current, 0u);
    worker.StartTimer(0.0f, &timer);
    EXPECT_EQ(timer.Due(), 1u) << "0 would read as stopped";
    Quant(16);
    Quant(16);
    EXPECT_EQ(worker.Moments(), (std::vector<uint32_t>{16, 32}));
}

TEST_F(TimersTest, InTheEditorOnlyAPeriodOfZeroFires) {
    xScene::eScene::the->GameMode(false);
    Worker slow, every;
    TimerSealed a, b;
    slow.StartTimer(1.0f, &a);
    every.StartTimer(0.0f, &b);
    // Five editor quants bring the clock to 5000. The slow timer is started afresh at each of
    // them, so on leaving the editor it is due at 6000: the quant to 5500 is too early and the
    // next one fires it.
    for (int i = 0; i < 5; ++i) Quant(1000);
    EXPECT_TRUE(slow.fired.empty());
    EXPECT_EQ(every.fired.size(), 5u);
    xScene::eScene::the->GameMode(true);
    Quant(500);
    EXPECT_TRUE(slow.fired.empty());
    Quant(500);
    EXPECT_EQ(slow.Moments(), (std::vector<uint32_t>{6000})) << "one period after leaving the editor";
}

TEST_F(TimersTest, ANegativePeriodNeverFiresAndStopsARunningTimer) {
    TestSupport::LogCapture logs;
    logs.Record(1);
    Worker worker;
    TimerSealed timer;
    worker.StartTimer(-1.0f, &timer);
    EXPECT_EQ(timer.Due(), 0u);
    for (int i = 0; i < 3; ++i) Quant(1000);
    EXPECT_TRUE(worker.fired.empty());

    worker.StartTimer(1.0f, &timer);
    // The clock stood at 3000 when the timer was started, so it is due at 4000. Changing the
    // period leaves that moment alone, and the new value counts only when the next one is worked
    // out after the firing.
    timer.SetPeriod(-1.0f);  // stopped after its next firing
    for (int i = 0; i < 3; ++i) Quant(1000);
    EXPECT_EQ(worker.fired.size(), 1u);
    EXPECT_TRUE(logs.error.lines.empty()) << "stopping is what a negative period means";
}

TEST_F(TimersTest, APeriodThatIsNoTimeStopsTheTimerWithOneWarning) {
    // Besides NaN and infinity, 1e7 seconds is refused: it makes 10,000,000,000 ms, more than the
    // 4,294,967,295 that a 32-bit clock can hold.
    for (const float period : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e7f}) {
        TestSupport::LogCapture logs;
        logs.Record(1);
        Worker worker;
        TimerSealed timer("perk tick");
        worker.StartTimer(period, &timer);
        EXPECT_EQ(timer.Due(), 0u) << period;
        for (int i = 0; i < 3; ++i) Quant(1000);
        xScene::eScene::the->GameMode(false);  // the editor restarts it at every quant
        for (int i = 0; i < 3; ++i) Quant(1000);
        xScene::eScene::the->GameMode(true);
        EXPECT_TRUE(worker.fired.empty()) << period;
        // Six quants have passed, three of them in the editor, and still only the first refusal is
        // logged, so a bad period cannot flood the log.
        ASSERT_EQ(logs.error.lines.size(), 1u) << period;
        EXPECT_THAT(logs.error.lines[0], testing::HasSubstr("Timer 'perk tick': period "));
        EXPECT_THAT(logs.error.lines[0], testing::HasSubstr("the timer stays stopped"));

        worker.StartTimer(1.0f, &timer);
        Quant(1000);
        EXPECT_EQ(worker.fired.size(), 1u) << "a good period runs it again";
        timer.Unregister();
    }
}

TEST_F(TimersTest, TimersFireAgainInTheNextSceneAfterALiveOneWasReported) {
    Worker worker;
    TimerSealed timer;
    worker.StartTimer(1.0f, &timer);
    Quant(1000);
    ASSERT_EQ(worker.fired.size(), 1u);
    {
        // The capture lives only in this block, so it holds just what closing the scene prints.
        xConsole::eCapture capture;
        xScene::Close();
        ASSERT_EQ(capture.Pieces().size(), 1u);
        EXPECT_EQ(capture.Pieces()[0].mode, 3);
        EXPECT_EQ(capture.Text(), "MainTimer reports - there are LIVE and ACTIVE timers!!! It's bad.\n");
    }
    EXPECT_FALSE(timer.IsRegistered()) << "the closed scene let it go";

    OpenScene();
    // The same timer object can be started again, because the closed scene left it unregistered
    // and not tied to the old storage.
    worker.StartTimer(1.0f, &timer);
    EXPECT_TRUE(timer.IsRegistered());
    Quant(1000);
    EXPECT_EQ(worker.fired.size(), 2u);

    // A scene closed with no live timer says nothing.
    timer.Unregister();
    xConsole::eCapture capture;
    xScene::Close();
    EXPECT_TRUE(capture.Pieces().empty());
}

// Each case closes a scene with three running timers of two owners. The storage first asks the
// owners to let go and then reports if any timer is left, so one kept timer is enough for the
// warning.
TEST_F(TimersTest, OwnersLetGoOfTheirTimersWhenTheSceneClosesAndOnlyAKeptTimerIsReported) {
    const char* const warning = "MainTimer reports - there are LIVE and ACTIVE timers!!! It's bad.\n";
    const struct {
        const char* name;
        bool firstLetsGo, secondLetsGo;
        const char* expected;
    } cases[] = {
        {"both owners let go", true, true, ""},
        {"one owner keeps its timer", true, false, warning},
        {"no owner lets go", false, false, warning},
    };
    for (const auto& c : cases) {
        Worker first, second;
        TimerSealed a, b, c2;
        first.StartTimer(1.0f, &a);
        first.StartTimer(2.0f, &b);  // two timers of one owner: it is asked for each
        second.StartTimer(1.0f, &c2);
        int asked = 0;
        first.onClosing = [&] {
            ++asked;
            if (c.firstLetsGo) {
                // Both timers are released at the first request, while the storage is still going
                // through its timers, so the owner may not be asked a second time. That is why the
                // count below is only required to be at least one.
                a.Unregister();
                b.Unregister();
            }
        };
        second.onClosing = [&] {
            if (c.secondLetsGo) c2.Unregister();
        };
        {
            xConsole::eCapture capture;
            xScene::Close();
            EXPECT_EQ(capture.Text(), c.expected) << c.name;
        }
        EXPECT_GE(asked, 1) << c.name;
        EXPECT_FALSE(a.IsRegistered() || b.IsRegistered() || c2.IsRegistered()) << c.name << ": every timer is let go";
        // The next case needs an open scene to start its timers in, since this one was closed
        // above.
        OpenScene();
    }
}

TEST_F(TimersTest, WithoutASceneATimerStaysUnregistered) {
    xScene::Close();
    Worker worker;
    TimerSealed timer;
    worker.StartTimer(1.0f, &timer);
    EXPECT_FALSE(timer.IsRegistered());
    // Unregistering a timer that never got registered must be harmless, as owners may do it
    // without asking first.
    timer.Unregister();
}

TEST_F(TimersTest, TheStorageIsQuantedFirstAndStoresNothing) {
    Utility::MainTimersStorage* storage = Storage();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->QuantInfo(), (std::pair<int, int>{1, -1}));
    // A place of 0 has no bit set, so the storage takes part in neither level nor saved game;
    // owners have to start their timers again after a load.
    EXPECT_EQ(storage->StorePlace(), 0);
    EXPECT_STREQ(storage->Name(), "zq_timer_storage");
}

}  // namespace
