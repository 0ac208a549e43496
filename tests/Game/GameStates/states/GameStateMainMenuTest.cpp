// The main menu over a test clock: the menu window on the first tick without start-up videos, a
// missing profile list sending the player to the profiles, the idle video after the idle delay.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <cstdint>
#include <string>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/GameStates/states/GameStateTreeFixture.h"
#include "Game/GameStates/states/MenuVideos.h"
#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/user/ProfileManager.h"
#include "StdLibrary/Std/LogManager.h"
#include "engine/io/Repository.h"
#include "engine/core/HRTime.h"
#include "engine/platform/Clock.h"
#include "support/EventRecorder.h"

namespace GameStatesTest {
namespace {

using namespace GameStates;

// Puts the game's clock in the test's hands: it stands still until Advance is called, so deadlines
// can be compared exactly.
class MainMenuClock : public GameStateTree {
protected:
    // The base comes first, since the options it brings up are needed for the last line. The clock
    // source captures this, which obliges TearDown to remove it.
    void SetUp() override {
        GameStateTree::SetUp();
        xPlatform::SetClockSource([this] { return nanoseconds.load(); });
        Options().GameSpecific().SetOption("startup_video", false);
    }
    // The videos are stopped while the front end still exists, and both time sources are dropped
    // before the base is torn down. Resetting the real time here also covers a test that set it
    // and ended early.
    void TearDown() override {
        StopMenuVideos();
        xPlatform::SetRealTimeSource({});
        xPlatform::SetClockSource({});
        GameStateTree::TearDown();
    }
    // Takes seconds and truncates to whole nanoseconds: 0.2 adds 200,000,000. The argument must
    // not be negative, because the result is cast to an unsigned type.
    void Advance(double seconds) { nanoseconds += static_cast<uint64_t>(seconds * 1e9); }

    // Starts at 1 s. Atomic, so a thread reading the clock while the test advances it still gets a
    // whole value.
    std::atomic<uint64_t> nanoseconds{1'000'000'000};
};

TEST_F(MainMenuClock, WithoutStartupVideosTheMenuOpensOnTheFirstTickAndAMissingProfileListSendsToTheProfiles) {
    // The fixture's SetUp has switched this off; turning it on again takes the tree through the
    // menu's first activation.
    GameStateMainMenu::FirstActivation() = true;
    const std::string list = xIo::xRepository::File(Game::ProfileManager::ListFileName());
    std::error_code error;
    // With the error code passed in, a list that is already missing does not throw.
    std::filesystem::remove(list, error);
    TestSupport::EventRecorder events{evProfiles.id};
    StartToMainMenu();
    EXPECT_FALSE(GameStateMainMenu::PlayStartupVideo().Get()) << "cleared at the activation";
    // Activation alone does not put the menu window on top; that is left to the first tick.
    EXPECT_NE(GUI::Application::Instance().GetTopWindowName(), Game::Ui::MainMenuWindow::kWindowName);
    Tick();
    EXPECT_EQ(events.received, (std::vector<int>{evProfiles.id}));
    // The same tick that finds no list also carries the tree on to the profiles, so the menu is
    // already left here.
    EXPECT_EQ(Active(), ".\\GameStateMain\\GameStateProfile");
}

// The main menu's load time is the run's own work: real seconds since the log's start, whatever
// the game's clock (the test's, standing at 1 s) reads.
TEST_F(MainMenuClock, TheMainMenuLoadTimeCountsRealSecondsSinceTheStartOfTheRun) {
    // The start tick is in milliseconds. It is widened before the multiplication, so the product
    // is computed in 64 bits.
    const uint64_t startNs = uint64_t{LogManager::GetStartTick()} * 1'000'000ull;
    // A constant reading 3.25 s after the start, so the logged time is 3.2500 no matter how long
    // the test itself takes.
    xPlatform::SetRealTimeSource([startNs] { return startNs + 3'250'000'000ull; });
    log.Record(0);
    StartToMainMenu();
    xPlatform::SetRealTimeSource({});
    bool found = false;
    for (const std::string& line : LogMessages())
        found = found || line.find("**** GameStateMainMenu - MAIN MENU LOADED in 3.2500 seconds") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(MainMenuClock, TheIdleVideoStartsNinetySecondsAfterTheMenuWasActivated) {
    StartToMainMenu();
    // The menu is a direct child of the root, so no descent through containers is needed to reach
    // it.
    const auto* menu = dynamic_cast<const GameStateMainMenu*>(root->ActiveChild());
    ASSERT_NE(menu, nullptr);
    const eHRTimeImpl::eTicks deadline = menu->IdleDeadline();
    // Exact equality is possible because the clock has not moved since the activation: it reads 1
    // s and the deadline is 91 s.
    EXPECT_EQ(deadline, eHRTimeImpl::Current() + eHRTimeImpl::FromSecond(90.0)) << "180 half-seconds";
    Tick();
    EXPECT_EQ(GUI::Application::Instance().GetTopWindowName(), Game::Ui::MainMenuWindow::kWindowName);
    // Brings the clock to 90.9 s, just short of the deadline at 91 s, so this tick must leave it
    // alone.
    Advance(89.9);
    Tick();
    EXPECT_EQ(menu->IdleDeadline(), deadline) << "not before 90 s";
    // Now 91.1 s, past the deadline. The tick counts the next 90 s from the current time and not
    // from the old deadline, which gives 181.1 s.
    Advance(0.2);
    Tick();
    EXPECT_EQ(menu->IdleDeadline(), eHRTimeImpl::Current() + eHRTimeImpl::FromSecond(90.0))
        << "the idle video was started and the next one is 90 s away";
    EXPECT_FALSE(MenuPlayList().Active()) << "the menu list was stopped first";
}

}  // namespace
}  // namespace GameStatesTest
