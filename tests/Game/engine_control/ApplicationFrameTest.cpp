// The application's frame: the frame length held to 1..100 ms, the multiplayer library's grant
// held to 70 ms and sent as the per-frame tick, the last quant's duration, sounds going on while
// the game is paused, the focus event.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Game/Utility/FrameTickEventData.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/engine_control/Application.h"
#include "engine/app/Window.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/render/Screen.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sound.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Repository.h"
#include "host/LevelRun.h"
#include "SampleGame.h"

namespace {

// Drives an application either through RunFrame, with frame lengths taken from a scripted clock,
// or by calling Quant directly, and judges it by what two recorders collected. The application
// subclass keeps the milliseconds that reach Quant, and the listener keeps the tick and focus
// payloads sent as events. The fixture initialises the application before each test and afterwards
// clears the grant, shuts the multiplayer library and ends the application, in that order. Tests
// that load a level must close it and reset the repository themselves, because the fixture does
// neither.
constexpr int EV_FRAME_TICK = 7000063;
constexpr int EV_FOCUS = 19;

// Frames of the lengths a test gives, then 16 ms.
class ScriptedClock : public xApp::eFrameClock {
public:
    explicit ScriptedClock(std::deque<uint32_t> frames) : m_frames(std::move(frames)) {}
    uint32_t NextFrame() override {
        // front() on an empty deque is undefined, so the fallback lets a test run more frames than
        // it scripted.
        if (m_frames.empty()) return 16;
        const uint32_t ms = m_frames.front();
        m_frames.pop_front();
        return ms;
    }

private:
    std::deque<uint32_t> m_frames;
};

class RecordingApplication : public Game::Application {
public:
    void Quant(unsigned milliseconds) override {
        // Recorded before the base class runs, so this is the length RunFrame passed on, already
        // held to 1..100 but not yet cut to 70 ms.
        quanta.push_back(milliseconds);
        Game::Application::Quant(milliseconds);
    }
    std::vector<unsigned> quanta;
};

class Listener : public eEventable {
public:
    Listener() {
        SetHandler(EV_FRAME_TICK, true);
        SetHandler(EV_FOCUS, true);
    }
    ~Listener() override {
        SetHandler(EV_FRAME_TICK, false);
        SetHandler(EV_FOCUS, false);
    }
    void HandleEvent(const eEvent& event) override {
        // The payload's type selects the list, not the event number; a null or different payload
        // makes the cast null and is skipped.
        if (const auto* tick = dynamic_cast<const Game::FrameTickEventData*>(event.Data())) ticks.push_back(tick->seconds);
        if (const auto* focus = dynamic_cast<const Game::FocusEventData*>(event.Data())) focusChanges.push_back(focus->focus);
    }
    std::vector<float> ticks;
    std::vector<bool> focusChanges;
};

class ApplicationFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Init();
        Game::Multiplayer::Loopback::Reset();
    }
    void TearDown() override {
        Game::Multiplayer::Loopback::ClearGrant();
        Game::Multiplayer::Done();
        app.Done();
    }
    RecordingApplication app;
    // Declared after the application, so it is destroyed first, but it is still listening while
    // TearDown calls app.Done().
    Listener listener;
};

TEST_F(ApplicationFrameTest, TheFrameLengthIsHeldToOneToAHundredMilliseconds) {
    app.SetClock(std::make_unique<ScriptedClock>(std::deque<uint32_t>{250, 0, 40}));
    // 250 becomes 100, 0 becomes 1, and 40 passes unchanged. The tick then shows the second limit:
    // the 100 ms quant is sent as 0.07 s, the 1 ms quant as 0.001 s.
    for (int i = 0; i < 3; ++i) app.RunFrame();
    EXPECT_EQ(app.quanta, (std::vector<unsigned>{100, 1, 40}));
    ASSERT_EQ(listener.ticks.size(), 3u);
    EXPECT_FLOAT_EQ(listener.ticks[0], 0.07f) << "a quant never advances more than 70 ms";
    EXPECT_FLOAT_EQ(listener.ticks[1], 0.001f);
}

TEST_F(ApplicationFrameTest, TheGrantOfTheMultiplayerLibraryDecidesTheStep) {
    Game::Multiplayer::Init("p", eCRC(), "", "", "1.0", nullptr);
    // The grant replaces the length given to Quant: with 16 passed and 90 granted the tick is 0.07
    // s, neither 0.016 nor 0.09.
    Game::Multiplayer::Loopback::SetGrant(90);
    app.Quant(16);
    ASSERT_EQ(listener.ticks.size(), 1u);
    EXPECT_FLOAT_EQ(listener.ticks[0], 0.07f);
    const float before = app.LastQuantDuration();

    Game::Multiplayer::Loopback::SetGrant(0);
    app.Quant(16);
    app.Quant(16);
    EXPECT_EQ(listener.ticks.size(), 1u) << "no grant: the game stands still";
    // Compared exactly, not approximately, because a quant without a grant must leave the stored
    // value untouched.
    EXPECT_EQ(app.LastQuantDuration(), before);
}

TEST_F(ApplicationFrameTest, WhilePausedOnlyTheSoundsGoOnAndTheLastDurationIsKept) {
    EngineControlTest::RegisterOnce();
    ASSERT_TRUE(EngineControlTest::MountSample());
    ASSERT_TRUE(Host::LoadLevel("single_missions/sample"));
    app.Quant(16);
    const float before = app.LastQuantDuration();
    // With a length of 40 ms and quanta of 16 ms, the sound has played 32 ms after two paused
    // quants and still runs; the third brings it to 48 ms and ends it.
    xScene::xSound::SetScriptedLength(40);
    const int handle = xScene::xSound::Start("/sound/interface/click.wav", false);
    int pauser = 0;
    // The address of a local variable identifies who pauses; EndPause below must be given the same
    // pointer.
    xScene::eQuantControl::Get()->BeginPause(&pauser);
    const uint32_t time = eQuantImpl::current;
    app.Quant(16);
    app.Quant(16);
    EXPECT_TRUE(xScene::xSound::IsPlaying(handle));
    app.Quant(16);
    EXPECT_FALSE(xScene::xSound::IsPlaying(handle)) << "48 ms played while paused";
    EXPECT_EQ(eQuantImpl::current, time) << "the game itself stands";
    // One tick comes from the quant before the pause and three from the quants during it.
    EXPECT_EQ(listener.ticks.size(), 4u) << "the tick is sent all the same";
    EXPECT_EQ(app.LastQuantDuration(), before);
    xScene::eQuantControl::Get()->EndPause(&pauser);
    // The scripted length is set through a static call and so is not tied to this test; 40 ms must
    // not stay in force for sounds started later.
    xScene::xSound::SetScriptedLength(1000);
    Host::CloseLevel();
    xIo::xRepository::Reset();
}

// The minimap hears which location the loaded scene shows.
class LocationListener : public eEventable {
public:
    LocationListener() { SetHandler(7000185, true); }
    void HandleEvent(const eEvent& event) override {
        const auto* data = dynamic_cast<const Game::LocationEventData*>(event.Data());
        // An event with an unexpected payload still adds an entry, so it shows up as a wrong text
        // instead of a missing one.
        locations.push_back(data ? xScene::ToString(data->Location()) : "(no location)");
    }
    std::vector<std::string> locations;
};

TEST_F(ApplicationFrameTest, ALoadedSceneSendsItsLocationToTheMinimap) {
    EngineControlTest::RegisterOnce();
    ASSERT_TRUE(EngineControlTest::MountSample());
    ASSERT_TRUE(Host::LoadLevel("single_missions/sample"));
    // Created after the level is loaded, so the count of one covers just what the direct
    // HandleEvent call below causes.
    LocationListener minimap;
    app.HandleEvent(eEvent(13085));
    ASSERT_EQ(minimap.locations.size(), 1u);
    EXPECT_EQ(minimap.locations[0], xScene::ToString(xScene::eScene::the->Location()));
    // Two empty locations would also compare equal above, so the scene's location must be shown to
    // hold something.
    EXPECT_FALSE(xScene::eScene::the->Location().Empty());
    Host::CloseLevel();
    xIo::xRepository::Reset();
}

TEST_F(ApplicationFrameTest, InitStartsWithATwentyMillisecondQuant) {
    // No quant has run yet, so this is the value Init leaves: 20 ms as 0.02 s.
    EXPECT_FLOAT_EQ(app.LastQuantDuration(), 0.02f);
}

TEST_F(ApplicationFrameTest, AFocusChangeIsSentOnce) {
    const int window = xApp::xMsw::Create("std");
    xApp::xMsw::Activate(window);
    // Three frames run after each change, so a focus event repeated every frame would give six
    // entries instead of two.
    for (int i = 0; i < 3; ++i) app.RunFrame();
    xApp::xMsw::SetActive(window, false);
    for (int i = 0; i < 3; ++i) app.RunFrame();
    EXPECT_EQ(listener.focusChanges, (std::vector<bool>{true, false}));
}

TEST_F(ApplicationFrameTest, TheCacheThreadStartsOnceAfterTheStartUpAsksForIt) {
    // A frame without the request comes first, to show that running frames does not start the
    // thread by itself.
    app.RunFrame();
    EXPECT_FALSE(app.CacheThreadStarted());
    app.WantCacheThread();
    app.RunFrame();
    EXPECT_TRUE(app.CacheThreadStarted());
}

}  // namespace
