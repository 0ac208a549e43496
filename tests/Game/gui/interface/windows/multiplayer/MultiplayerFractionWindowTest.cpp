// The session room over the sample skin and the loopback peers: markers of the mission's human
// kingdoms, kingdom selection through the library, teams, the flag limit, readiness, the host's
// countdown under a test clock, kicks, departures and map transfers.
//
// Every peer's replies reach the one room of the process (event subscriptions are process-wide):
// the tests open the room for the local peer and look at it after each delivery; a reply delivered
// to another peer acts with that peer current, as its own room would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GUI/StdControls/Counter.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/Kingdoms/MultiplayerGameOptions.h"
#include "Game/gui/interface/windows/FrontEndOptionsFixture.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerFractionWindow.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/io/Repository.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/platform/Clock.h"
#include "support/TempFolder.h"

namespace {

using namespace Game::Ui;
namespace MP = Game::Multiplayer;
namespace Loopback = Game::Multiplayer::Loopback;
// The window's name in the skin; the lookups below search for controls inside it.
constexpr const char* kRoom = "MULT_FRACTION_NEW";
// The folder comes before the colon and the mission's name after it.
constexpr const char* kFourKings = "multiplayer_missions/four_kings:four_kings";

// Drives the session room as a player would and checks both what it shows and what it asks of the
// network library. A click or action makes the room call the library, which the loopback notes in
// its call log; the replies wait until Deliver hands them to the room, so tests look at the log
// before delivery and at the controls after it. Time moves only through Advance, and the room
// notices it only at the next Update. The room, the loopback and the chat state are shared by the
// process, so each test resets them.
class SessionRoom : public FrontEndTest::FrontEndOptions {
protected:
    // The loopback and the chat lines are emptied because both could still hold what an earlier
    // test left.
    void SetUp() override {
        FrontEndOptions::SetUp();
        Loopback::Reset();
        GetMultiplayerChatState().clear();
        // The lobby waits on real time, its windows update on the game's clock: one test clock drives both.
        xPlatform::SetClockSource([this] { return nowNs; });
        xPlatform::SetRealTimeSource([this] { return nowNs; });
    }
    // The room is closed first, while the loopback and the clock it uses are still in place.
    void TearDown() override {
        if (Room().IsOpened()) Room().Close();
        Loopback::Reset();
        // The clock functions hold a pointer to this fixture, so they must be taken out before it
        // is destroyed.
        xPlatform::SetClockSource({});
        xPlatform::SetRealTimeSource({});
        FrontEndOptions::TearDown();
    }

    static MultiplayerFractionWindow& Room() { return MultiplayerFractionWindow::Instance(); }
    // Only moves the clock: 0.5 becomes 500,000,000 nanoseconds, and nothing in the room changes
    // until Update.
    void Advance(double seconds) { nowNs += static_cast<uint64_t>(seconds * 1e9); }
    static void Update() { eEvent(MultiplayerFractionWindow::EV_UPDATE).Send(); }
    static GUI::BaseComponent* Find(const std::string& name) { return GUI::Application::Instance().FindComponent(kRoom, name); }
    static GUI::PropertyValue Of(const std::string& control, const std::string& property) { return Property(kRoom, control, property); }
    static bool Active(const char* control) { return Of(control, "active").GetBool(); }
    // Rows count from 1, so the session's first client is in row 1.
    static std::string Row(int row, const char* property) {
        return Of("TMP_LIST_FRACTION" + std::to_string(row), property).GetString();
    }
    static std::vector<std::string> Calls(const std::string& prefix) {
        std::vector<std::string> found;
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test. A short prefix also finds longer call names that begin with it.
        for (const std::string& call : Loopback::CallLog())
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }
    // Runs a room action as a click on the control does.
    static void Click(const std::string& parent, const char* child, const char* action) {
        // Each marker and row repeats the same child names, so the child is looked up inside its
        // own parent. The button is passed as the sender, which tells the action which marker or
        // row was meant.
        GUI::BaseComponent* owner = Find(parent);
        ASSERT_NE(owner, nullptr) << parent;
        GUI::BaseComponent* button = owner->FindChild(child);
        ASSERT_NE(button, nullptr) << child;
        GUI::Action* found = GUI::ActionsManager::Instance().FindRegisteredAction(action);
        ASSERT_NE(found, nullptr) << action;
        found->ActionExecute(nullptr, nullptr, button, nullptr);
    }
    static void ClickMarker(int slot) { Click("TMP_FRACTION_PLACE" + std::to_string(slot), "BUT_fracselect", "FractionItemClickAction"); }

    // Peer `host` hosts four_kings on the local network, with room for `players`.
    static MP::GameSessionCard Host(int host, const char* name, int players = 2) {
        // The hosting peer stays the local one afterwards, unlike in Join.
        Loopback::SetLocalPeer(host);
        MP::Init(name, eCRC(), "", "", "1.0.p:en", nullptr);
        MP::GameSessionCard card;
        card.id = MP::GUID{{7, 7, 7}};
        card.name = "Den";
        card.location = kFourKings;
        card.maxPlayers = players;
        card.version = "1.0.p:en";
        // A check that goes on after failing, since the ones that stop the test cannot be used in
        // a function that returns a value.
        EXPECT_TRUE(MP::LanCreateSession(card));
        return card;
    }
    // Acts as the joining peer only for the calls, then makes `local` current again so that later
    // replies and clicks belong to the peer whose room is open.
    static void Join(int peer, const char* name, const MP::GameSessionCard& card, int local) {
        Loopback::SetLocalPeer(peer);
        MP::Init(name, eCRC(), "", "", "1.0.p:en", nullptr);
        EXPECT_TRUE(MP::LanJoinSession(card.id, ""));
        Loopback::SetLocalPeer(local);
    }
    static bool OpenRoom(int mode, const char* location = kFourKings) {
        return Room().Open(MultiplayerWindowBase::ST_LAN, mode, xScene::eLocation(location), 0);
    }

    // Starts at 1000 seconds and not at zero, and moves only by Advance.
    uint64_t nowNs = 1'000'000'000'000ull;
};

TEST_F(SessionRoom, SixHumanKingdomsShowFourMarkersAndTheLimitIsLogged) {
    TestSupport::TempFolder folder;
    std::string kingdoms = "{kingdoms\n";
    // Each colour ends in the kingdom's number, so a marker's colour tells which kingdom it stands
    // for.
    for (int i = 1; i <= 6; ++i)
        kingdoms += "{kingdom {kingdomdescriptor {kingdomdescriptor \"K" + std::to_string(i) +
                    "\"} {humanplayer true}} {kingdomtreasure \"money\" 1.0 \"wood\" 0.0 \"id\" " + std::to_string(i) +
                    "} {color 0xff00000" + std::to_string(i) + "}}\n";
    folder.Write("six/six.mi", kingdoms + "}\n");
    folder.Write("six/level.map", "{clippers \"[auto]\" \"rect\" 0.0 0.0 64.0 64.0}\n");
    // Mounted as the map folder "six", which is what lets the location "six:six" find the files.
    ASSERT_TRUE(xIo::xRepository::Mount((folder.Path() / "six").string(), "/map/six"));
    xConsole::eCapture console;
    OpenRoom(MultiplayerWindowBase::SM_CREATE, "six:six");
    EXPECT_NE(console.Text().find("4 players only available in multiplayer game!"), std::string::npos) << console.Text();
    // The count keeps all six kingdoms although only four get a marker.
    EXPECT_EQ(Room().HumanKingdomCount(), 6);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Of("TMP_FRACTION_PLACE" + std::to_string(i), "visible").GetBool());
        EXPECT_EQ(Of("TMP_FRACTION_PLACE" + std::to_string(i), "fraction_label").GetString(), std::to_string(i));
        EXPECT_TRUE(Of("TMP_FRACTION_PLACE" + std::to_string(i), "fraction_active").GetBool());
    }
    EXPECT_EQ(Of("TMP_FRACTION_PLACE1", "fraction_color").GetString(), "0xff000006") << "the last read comes first";
}

TEST_F(SessionRoom, KingdomsAreAskedOfTheLibraryAndComeBackWithTheirTeams) {
    const MP::GameSessionCard card = Host(0, "Hal");
    // Lets the hosting finish, so that the room opens on a session that already exists.
    Loopback::Deliver();
    ASSERT_TRUE(OpenRoom(MultiplayerWindowBase::SM_CREATE));
    // Human kingdoms first: C then B; then the computer's A and D. The castles sit in the corners.
    EXPECT_EQ(Of("TMP_FRACTION_PLACE1", "fraction_color").GetString(), "0xff20a040");
    // (300 - 50) * 0.125 is 31.25, cut to 31, plus 10 gives 41; the top is 218.75 cut to 218, plus
    // 10, so 228.
    EXPECT_EQ(Of("TMP_FRACTION_PLACE1", "left").GetInt(), static_cast<int>((300 - 50) * 0.125f) + 10);
    EXPECT_EQ(Of("TMP_FRACTION_PLACE1", "top").GetInt(), static_cast<int>((300 - 50) * 0.875f) + 10);
    EXPECT_FALSE(Of("TMP_FRACTION_PLACE3", "visible").GetBool()) << "no marker for a computer kingdom";
    EXPECT_EQ(Row(1, "player_name"), "Hal");
    EXPECT_FALSE(Of("TMP_LIST_FRACTION1", "but_kick_player_visible").GetBool()) << "the host kicks nobody from its own row";

    xConsole::eCapture console;
    Loopback::ClearCallLog();
    // Slot 3 is a computer kingdom: the room refuses by itself and logs it, without asking the
    // library.
    Room().SelectKingdom(3);
    EXPECT_NE(console.Text().find("AI-player kingdom can not be selected!"), std::string::npos);
    EXPECT_TRUE(Loopback::CallLog().empty()) << "nothing sent";

    ClickMarker(1);
    // Up to here only the request has gone out; the slot and the row change when the reply is
    // delivered.
    EXPECT_EQ(Calls("SelectKingdom"), (std::vector<std::string>{"SelectKingdom(C)"}));
    Loopback::Deliver();
    EXPECT_EQ(Room().SlotOf(MP::HOST_CLIENT), 1);
    EXPECT_EQ(Row(1, "team_name"), "sys:C");
    EXPECT_EQ(Row(1, "fraction_number_text"), "1");
    EXPECT_EQ(Row(1, "fraction_color"), "0xff20a040");
    // The team follows from the kingdom: once the choice is confirmed, the host sends the client's
    // team by itself.
    EXPECT_EQ(Calls("SetClientsTeam"), (std::vector<std::string>{"SetClientsTeam(0, 2)"})) << "C plays with D, the second team";
    EXPECT_FALSE(Of("TMP_FRACTION_PLACE1", "fraction_active").GetBool()) << "held";
    EXPECT_TRUE(Of("TMP_FRACTION_PLACE2", "fraction_active").GetBool());
    EXPECT_EQ(GetMultiplayerChatState().size(), 1u);
    EXPECT_TRUE(Active("but_start")) << "the host alone with a kingdom counts as ready";

    Loopback::ClearCallLog();
    // The log was cleared just before, so any call found now would come from this second click.
    ClickMarker(1);
    EXPECT_TRUE(Calls("SelectKingdom").empty()) << "one's own kingdom again sends nothing";
    (void)card;
}

TEST_F(SessionRoom, TogglingAPlayersTypeChangesNothing) {
    Host(0, "Hal");
    Loopback::Deliver();
    ASSERT_TRUE(OpenRoom(MultiplayerWindowBase::SM_CREATE));
    Loopback::ClearCallLog();
    xConsole::eCapture console;
    // The button sits inside a marker, so the action finds its parent and has nothing to complain
    // about.
    Click("TMP_FRACTION_PLACE1", "BUT_fracselect", "TogglePlayerTypeAction");
    EXPECT_TRUE(Loopback::CallLog().empty());
    EXPECT_TRUE(console.Text().empty()) << console.Text();
    GUI::Action* toggle = GUI::ActionsManager::Instance().FindRegisteredAction("TogglePlayerTypeAction");
    ASSERT_NE(toggle, nullptr);
    // The start button belongs to no marker or row, so the search for the parent fails; that gives
    // a log line and still no call.
    toggle->ActionExecute(nullptr, nullptr, Find("but_start"), nullptr);
    EXPECT_NE(console.Text().find("can not find parent template for GUI component: \"but_start\""), std::string::npos)
        << console.Text();
    EXPECT_TRUE(Loopback::CallLog().empty());
}

TEST_F(SessionRoom, TheFlagLimitFollowsTheCounterInCreateModeOnly) {
    // Found once and used for both modes, because closing the room leaves its controls in place.
    GUI::Counter* counter = dynamic_cast<GUI::Counter*>(Find("COUNTER_flag_count"));
    ASSERT_NE(counter, nullptr);
    // Joining is tried first: its counter moves on without changing the limit, and the second
    // opening must put the counter back to 20.
    for (const int mode : {MultiplayerWindowBase::SM_JOIN, MultiplayerWindowBase::SM_CREATE}) {
        OpenRoom(mode);
        EXPECT_EQ(Game::MultiplayerGameOptions::FlagLimit(), 20);
        // Guards the index before the value is read on the next line.
        ASSERT_LT(counter->GetCurrentIndex(), counter->GetValues().size());
        EXPECT_EQ(counter->GetValues()[counter->GetCurrentIndex()], "20");
        counter->Increment();
        // One step of the counter goes from 20 to 25, and only the creator's step reaches the game
        // options.
        EXPECT_EQ(Game::MultiplayerGameOptions::FlagLimit(), mode == MultiplayerWindowBase::SM_CREATE ? 25 : 20);
        Room().Close();
    }
}

TEST_F(SessionRoom, TheHostAloneIsAskedThenCountsFiveSecondsAndStarts) {
    Host(0, "Hal");
    Loopback::Deliver();
    ASSERT_TRUE(OpenRoom(MultiplayerWindowBase::SM_CREATE));
    ClickMarker(1);
    Loopback::Deliver();
    // Drops the calls made for choosing the kingdom, so only those of the start are counted.
    Loopback::ClearCallLog();
    // This action only asks, as a human kingdom is still free; the second action is the answer
    // that goes on with the start.
    Run("StartMultiplayerGameAction");
    EXPECT_TRUE(IsOpen("SYSTEM_MSG")) << "one of two kingdoms would stay free";
    EXPECT_EQ(MessageText(), Localized("#uiBotMissionStart"));
    EXPECT_TRUE(Calls("ClientReadyToStartGame").empty());
    Run("OnStartMultiplayerGameAction");
    EXPECT_EQ(Calls("ClientReadyToStartGame").size(), 1u);
    Loopback::Deliver();
    // The countdown begins with the delivered reply to the ready call, not with the press.
    EXPECT_EQ(Room().Countdown(), 5);
    EXPECT_FALSE(Active("but_start")) << "pressed";
    // Each round adds 0.5 and then 0.51 seconds: the first is too short for a step, and together
    // they pass one second. The number goes from 5 to 1 in four rounds.
    for (int count = 4; count >= 1; --count) {
        Advance(0.5);
        Update();
        EXPECT_EQ(Room().Countdown(), count + 1) << "within the second nothing moves";
        Advance(0.51);
        Update();
        EXPECT_EQ(Room().Countdown(), count);
    }
    EXPECT_TRUE(Calls("StartMultiplayerGame").empty());
    // The fifth full second is the one that starts the game; the number 1 had to be shown for its
    // own second first.
    Advance(1.01);
    Update();
    EXPECT_EQ(Calls("ChatMessage"),
              (std::vector<std::string>{"ChatMessage(<bot>#uiMultStartWaiting 5)", "ChatMessage(<bot>#uiMultStartWaiting 4)",
                                        "ChatMessage(<bot>#uiMultStartWaiting 3)", "ChatMessage(<bot>#uiMultStartWaiting 2)",
                                        "ChatMessage(<bot>#uiMultStartWaiting 1)"}));
    EXPECT_EQ(Calls("StartMultiplayerGame").size(), 1u);
    // Later updates find the countdown over, so the game is not started a second time.
    Advance(5);
    Update();
    EXPECT_EQ(Calls("StartMultiplayerGame").size(), 1u) << "once";
}

TEST_F(SessionRoom, AJoinDuringTheCountdownStopsIt) {
    // Two peers are needed before anyone hosts or joins; the test needs the second one for Bob.
    Loopback::SetPeers(2);
    const MP::GameSessionCard card = Host(0, "Hal");
    Loopback::Deliver();
    ASSERT_TRUE(OpenRoom(MultiplayerWindowBase::SM_CREATE));
    ClickMarker(1);
    Loopback::Deliver();
    Run("OnStartMultiplayerGameAction");
    Loopback::Deliver();
    ASSERT_EQ(Room().Countdown(), 5);
    // Bob arrives without a kingdom while the host's countdown runs, and the host is made the
    // local peer again.
    Join(1, "Bob", card, 0);
    Loopback::Deliver();
    EXPECT_EQ(Row(2, "player_name"), "Bob");
    Loopback::ClearCallLog();
    // Eight steps of 1.01 seconds are more than the whole countdown of five, so a running one
    // would have started the game by now.
    for (int i = 0; i < 8; ++i) {
        Advance(1.01);
        Update();
    }
    EXPECT_TRUE(Calls("StartMultiplayerGame").empty());
    // No number is announced either, so the countdown has ended and is not just held at the last
    // second.
    EXPECT_TRUE(Calls("ChatMessage").empty());
}

TEST_F(SessionRoom, AClientWithoutAKingdomCannotReady) {
    Loopback::SetPeers(2);
    // Here peer 1 hosts and peer 0 joins, so the local room is the client's.
    const MP::GameSessionCard card = Host(1, "Hal");
    Join(0, "Bob", card, 0);
    Loopback::Deliver();
    // Client numbers follow the session and not the peers: the host is 0 and Bob, on peer 0, is 1.
    ASSERT_EQ(MP::MySessionClientID(), 1u);
    ASSERT_TRUE(Room().Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_JOIN, xScene::eLocation(kFourKings), 2));
    EXPECT_TRUE(Of("but_ready", "visible").GetBool()) << "a client has the ready button";
    EXPECT_FALSE(Of("but_start", "visible").GetBool());
    // Called directly with no client named, to show that the button stays off while the local
    // client has no kingdom.
    Room().UpdateReadiness(MP::NO_CLIENT, MultiplayerFractionWindow::KINGDOM_TAKEN);
    EXPECT_FALSE(Active("but_ready"));
    ClickMarker(2);
    Loopback::Deliver();
    // The slot is looked up by client number, so 1 is Bob; the 2 is the marker he clicked.
    EXPECT_EQ(Room().SlotOf(1), 2);
    EXPECT_TRUE(Active("but_ready")) << "with a kingdom the client can ready";
}

TEST_F(SessionRoom, ProgressKicksAndDepartures) {
    Loopback::SetPeers(2);
    const MP::GameSessionCard card = Host(0, "Hal");
    Loopback::Deliver();
    ASSERT_TRUE(OpenRoom(MultiplayerWindowBase::SM_CREATE));
    Join(1, "Bob", card, 0);
    Loopback::Deliver();
    ASSERT_EQ(Row(2, "player_name"), "Bob");
    EXPECT_TRUE(Of("TMP_LIST_FRACTION2", "but_kick_player_visible").GetBool());

    // A transfer from the host to Bob, so it is Bob's row that shows it.
    const MP::GUID transfer = Loopback::StartTransfer(0, 1);
    Loopback::Deliver();
    EXPECT_TRUE(Of("TMP_LIST_FRACTION2", "progress_vis").GetBool());
    // The progress also travels as a reply, so the row changes only after the delivery below.
    Loopback::TransferProgress(transfer, 37);
    Loopback::Deliver();
    EXPECT_EQ(Row(2, "progress_text"), "37%");
    EXPECT_EQ(Of("TMP_LIST_FRACTION2", "progress_value").GetInt(), 37);
    EXPECT_EQ(Row(1, "progress_text"), "") << "the host's row has no transfer";

    // There is one room for both peers: the click is made with Bob current so that the request is
    // his, and the host is current again before the reply arrives.
    Loopback::SetLocalPeer(1);
    ClickMarker(2);
    Loopback::SetLocalPeer(0);
    Loopback::Deliver();
    ASSERT_EQ(Room().SlotOf(1), 2);
    EXPECT_FALSE(Of("TMP_FRACTION_PLACE2", "fraction_active").GetBool());

    Loopback::ClearCallLog();
    Click("TMP_LIST_FRACTION2", "but_kick_player", "KickPlayer");
    // Rows count from 1 and clients from 0, so row 2 asks for client 1.
    EXPECT_EQ(Calls("DisconnectClient"), (std::vector<std::string>{"DisconnectClient(1)"})) << "row 2 is the second client";
    // The kick is only a request; the slot, the marker and the row are given back when the
    // departure is delivered.
    Loopback::Deliver();
    // Slots start at 1, so 0 means that the client holds no kingdom.
    EXPECT_EQ(Room().SlotOf(1), 0);
    EXPECT_TRUE(Of("TMP_FRACTION_PLACE2", "fraction_active").GetBool()) << "the kingdom is free again";
    EXPECT_FALSE(Of("TMP_LIST_FRACTION2", "visible").GetBool());
    EXPECT_EQ(Row(2, "player_name"), "");
}

}  // namespace
