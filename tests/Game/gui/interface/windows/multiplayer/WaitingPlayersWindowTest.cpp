// The waiting panel of the main game window over the loopback peers and a test clock: lag reports
// show and hide it at most every 3 s, the host's rows count 15 seconds down to the kick button, a
// client never sees it, and a kick takes the row away at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "Game/gui/interface/windows/multiplayer/WaitingPlayersWindow.h"
#include "engine/core/Event.h"
#include "engine/net/Loopback.h"
#include "engine/platform/Clock.h"

namespace {

using Game::Ui::WaitingPlayersWindow;
namespace MP = Game::Multiplayer;
namespace Loopback = Game::Multiplayer::Loopback;
// Lag reports travel over the loopback peers to the panel, and the results are read back mainly as
// properties of the window's components, as a player would see them. A report alone changes
// nothing on screen: the panel acts when the update event is sent. The tests therefore keep the
// order report, advance the clock, update, check. The shared state is the local peer, which
// decides whose side the multiplayer calls act for, and the fake time that both clock sources
// return.
constexpr const char* kGame = "GAME_WINDOW";

class WaitingPanel : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        Loopback::Reset();
        // The lobby waits on real time, its windows update on the game's clock: one test clock drives both.
        xPlatform::SetClockSource([this] { return nowNs; });
        xPlatform::SetRealTimeSource([this] { return nowNs; });
        // Peer 0 hosts, peer 1 ("Bob", client 1) joins.
        Loopback::SetPeers(2);
        MP::Init("Hal", eCRC(), "", "", "1.0.p:en", nullptr);
        MP::GameSessionCard card;
        card.id = MP::GUID{{5, 5}};
        card.name = "Den";
        card.location = "multiplayer_missions/four_kings:four_kings";
        card.maxPlayers = 2;
        card.version = "1.0.p:en";
        ASSERT_TRUE(MP::LanCreateSession(card));
        // The multiplayer calls act for whichever peer is local. Bob's Init and join must run as
        // peer 1, and peer 0 is made local again before the window opens, so the tests start on
        // the host's side.
        Loopback::SetLocalPeer(1);
        MP::Init("Bob", eCRC(), "", "", "1.0.p:en", nullptr);
        ASSERT_TRUE(MP::LanJoinSession(card.id, ""));
        Loopback::SetLocalPeer(0);
        Loopback::Deliver();
        ASSERT_TRUE(Window().OpenInGame());
    }
    void TearDown() override {
        // A failed ASSERT in SetUp can end it before the window is opened, so closing depends on
        // the state.
        if (Window().IsOpened()) Window().Close();
        Loopback::Reset();
        // Both sources hold lambdas that capture this fixture. They are replaced by empty ones
        // here, because a clock read after the fixture is destroyed would go through a dangling
        // pointer.
        xPlatform::SetClockSource({});
        xPlatform::SetRealTimeSource({});
        MainGameWindowFixture::TearDown();
    }

    // Moves the number and nothing else: 0.5 becomes 500,000,000 ns, and the panel notices at the
    // next Update.
    void Advance(double seconds) { nowNs += static_cast<uint64_t>(seconds * 1e9); }
    static void Update() { eEvent(WaitingPlayersWindow::EV_UPDATE).Send(); }
    static WaitingPlayersWindow& Panel() { return Window().GetWaitingPlayersWindow(); }
    static bool Shown() { return Property(kGame, WaitingPlayersWindow::kWindowName, "visible").GetBool(); }
    // Rows count from 1 and are not client ids: Bob (client 1) and Hal (client 0) both appear in
    // row 1 when they are the one lagging. The client id is in the row's tag.
    static GUI::PropertyValue Row(int row, const char* property) {
        return Property(kGame, "TMP_LIST_FRACTION" + std::to_string(row), property);
    }
    // The peer is the one that gets the report, the client the one that lags: Report(0, true, 1)
    // tells the host about Bob. Delivering here means the report has arrived before the caller's
    // next Update.
    static void Report(int peer, bool lag, int32_t client) {
        Loopback::Lag(peer, lag, client);
        Loopback::Deliver();
    }

    // This is 1000 s in nanoseconds. Time stands still between calls to Advance.
    uint64_t nowNs = 1'000'000'000'000ull;
};

TEST_F(WaitingPanel, ReportsAreAppliedAtMostEveryThreeSeconds) {
    ASSERT_FALSE(Shown());
    Report(0, true, 1);
    EXPECT_FALSE(Shown()) << "shown on the next update";
    Update();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Row(1, "visible").GetBool());
    EXPECT_EQ(Row(1, "player_name").GetString(), "Bob");
    EXPECT_EQ(Row(1, "fraction_color").GetString(), "WHILE") << "Bob holds no kingdom of the chat state";
    EXPECT_EQ(Row(1, "tag").GetString(), "1");
    EXPECT_TRUE(Row(1, "progress_vis").GetBool()) << "the host counts down";
    EXPECT_FALSE(Row(1, "but_kick_player_visible").GetBool());
    EXPECT_FALSE(Row(2, "visible").GetBool());

    // A second report within the second: nothing is applied again before 3 s have passed.
    Window().SetChildVisible(WaitingPlayersWindow::kWindowName, false);
    // The window was hidden by hand above, so if it is visible again the request must have been
    // applied again. At 0.5 s after the first showing it must not be.
    Advance(0.5);
    Report(0, true, 1);
    Update();
    EXPECT_FALSE(Shown());
    // Now 3.1 s after the first showing, just past the limit.
    Advance(2.6);
    Update();
    EXPECT_TRUE(Shown()) << "the request stays and is applied again after 3 s";

    // The limit runs from the last application, at 3.1 s. The hide request comes at 3.5 s and has
    // to wait, and at 6.6 s it goes through.
    Advance(0.4);
    Report(0, false, 1);
    Update();
    EXPECT_TRUE(Shown()) << "the hide waits for its 3 s too";
    Advance(3.1);
    Update();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Panel().IsShown());

    Report(0, true, 7);
    // Five seconds rule out the 3 s limit as the reason why nothing shows.
    Advance(5);
    Update();
    EXPECT_FALSE(Shown()) << "a client id outside 0..3 is not a player";
}

TEST_F(WaitingPanel, TheHostMayKickAfterFifteenSecondsAndTheRowGoesAtOnce) {
    Report(0, true, 1);
    Update();
    for (int second = 1; second <= 14; ++second) {
        Advance(1.0);
        Update();
    }
    EXPECT_FALSE(Row(1, "but_kick_player_visible").GetBool()) << "14 s";
    // The text is the number of seconds left: 15 - 14 = 1. At 15 s it becomes empty and the bar
    // stands at 100.
    EXPECT_EQ(Row(1, "progress_text").GetString(), "1");
    Advance(1.0);
    Update();
    EXPECT_TRUE(Row(1, "but_kick_player_visible").GetBool()) << "15 s";
    EXPECT_EQ(Row(1, "progress_text").GetString(), "");
    EXPECT_EQ(Row(1, "progress_value").GetInt(), 100);

    GUI::BaseComponent* row = GUI::Application::Instance().FindComponent(kGame, "TMP_LIST_FRACTION1");
    ASSERT_NE(row, nullptr);
    GUI::BaseComponent* kick = row->FindChild("but_kick_player");
    ASSERT_NE(kick, nullptr);
    // SetUp's calls would otherwise be in the log, and the comparison below wants exactly one
    // entry.
    Loopback::ClearCallLog();
    // The other arguments are null, so the button is all the action is handed to find the client
    // by.
    GUI::ActionsManager::Instance().FindRegisteredAction("KickWaitPlayer")->ActionExecute(nullptr, nullptr, kick, nullptr);
    EXPECT_EQ(Loopback::CallLog(), (std::vector<std::string>{"DisconnectClient(1)"}));
    // No Update runs between the action and these checks, so the action itself has to hide the row
    // and clear the lagging flag.
    EXPECT_FALSE(Row(1, "visible").GetBool());
    EXPECT_FALSE(Panel().PlayerRecord(1).lagging);
}

TEST_F(WaitingPanel, AClientSeesTheRowsButNeverTheKickButton) {
    Loopback::SetLocalPeer(1);
    Report(1, true, 0);
    Update();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Row(1, "player_name").GetString(), "Hal");
    EXPECT_FALSE(Row(1, "progress_vis").GetBool());
    // Twenty seconds go well past the 15 after which the host would get the button.
    for (int second = 1; second <= 20; ++second) {
        Advance(1.0);
        Update();
    }
    EXPECT_FALSE(Row(1, "but_kick_player_visible").GetBool());
    Loopback::SetLocalPeer(0);
}

}  // namespace
