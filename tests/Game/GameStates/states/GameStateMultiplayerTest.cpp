// The multiplayer branch of the tree: a LAN host from the main menu through its session to play
// and back, with the library's calls in order; the fog after each kind of game leaf; the cancel of
// the wait window; a library text that no window shows stepping the game back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/GameStates/DisconnectEventData.h"
#include "Game/GameStates/SessionCardEventData.h"
#include "Game/Utility/StringEventData.h"
#include "Game/GameStates/states/GameStateTreeFixture.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/gui/interface/windows/SysWaitWindow.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Replies.h"
#include "engine/scene/Fog.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "support/EventRecorder.h"

namespace GameStatesTest {
namespace {

using namespace GameStates;
namespace MP = Game::Multiplayer;
namespace Loopback = Game::Multiplayer::Loopback;

// Ends in the separator, so a leaf can be appended directly. The leaf may be a path of its own, as
// in "GameStateLanServer\\GameStateLanGameServer".
const std::string kMultiplayer = ".\\GameStateMain\\GameStateMultiplayer\\";
std::string Multi(const std::string& leaf) { return kMultiplayer + leaf; }

// Runs the tree against the loopback library, whose state and call log are shared by the whole
// process and are therefore reset around every test.
class MultiplayerStates : public GameStateTree {
protected:
    // The library is reset before the tree starts. The log is cleared after the main menu is
    // reached, because entering the menu calls the library too and those calls would be counted by
    // the tests.
    void SetUp() override {
        GameStateTree::SetUp();
        Loopback::Reset();
        StartToMainMenu();
        Loopback::ClearCallLog();
    }
    // The library is reset while the tree still exists; the base then deletes the state manager
    // and the interface.
    void TearDown() override {
        Loopback::Reset();
        GameStateTree::TearDown();
    }
    // The calls since the last clear that begin with one of the names, in order.
    static std::vector<std::string> Calls(std::initializer_list<const char*> names) {
        // A call matches when it starts with the name, so the spelling decides how wide the net
        // is: "Init(" with its bracket leaves out calls whose names merely begin with Init. A call
        // that fits two of the names would be listed twice.
        std::vector<std::string> found;
        for (const std::string& call : Loopback::CallLog())
            for (const char* name : names)
                if (call.rfind(name, 0) == 0) found.push_back(call);
        return found;
    }
    // Searches the open windows by name, so the wait window is found even when it is not the top
    // one.
    static bool WaitOpen() { return GUI::Application::Instance().FindOpenWindow(Game::Ui::SysWaitWindow::kWindowName) != nullptr; }
    // Loads the sample scene directly through the scene manager, without the load states. Fog and
    // game mode are switched off at the end, so a later true for either was set by the tree. The
    // ASSERT macros leave only this helper on failure, not the test that called it.
    static void LoadScene() {
        xScene::eManager manager(1);
        manager.Prepare(xScene::eLocation(kSampleLevel));
        ASSERT_TRUE(manager.Process());
        ASSERT_NE(xScene::xFog::eFog::Get(), nullptr);
        xScene::xFog::eFog::Get()->Enabled(false);
        xScene::eScene::the->GameMode(false);
    }
    // Gives equal values at each call, which lets a test send one card and compare the library's
    // copy with another.
    static MP::GameSessionCard Card() {
        MP::GameSessionCard card;
        card.id = MP::GUID{{1, 2, 3, 4}};
        card.name = "Den";
        card.password = "pw";
        card.location = "multiplayer_missions/four_kings:four_kings";
        card.maxPlayers = 2;
        card.version = "1.0.p:en";
        card.competitionMode = 0;
        return card;
    }
};

TEST_F(MultiplayerStates, ALanHostGoesFromTheMenuThroughItsSessionToPlayAndBackToTheMainMenu) {
    Send(evMultiplayer);
    EXPECT_EQ(Active(), Multi("GameStateSelectMultiplayerType"));
    EXPECT_TRUE(IsOpen("MENU_MULTIPLAYER"));
    Send(evLanGame);
    EXPECT_EQ(Active(), Multi("GameStateLanLobby"));
    EXPECT_FALSE(IsOpen("MENU_MULTIPLAYER"));
    EXPECT_TRUE(IsOpen("MPLAYER_LOBBY_NEW"));
    // Leaves the lobby and comes back, so that the calls made on entry can be counted over two
    // entries.
    Send(evBack);
    EXPECT_EQ(Active(), Multi("GameStateSelectMultiplayerType"));
    Send(evLanGame);
    const std::vector<std::string> inits = Calls({"Init("});
    ASSERT_EQ(inits.size(), 1u) << "the library starts once for two entries";
    // Only fragments of the call are compared; the rest of its arguments is left open.
    EXPECT_NE(inits[0].find(", @/user_content/, "), std::string::npos) << inits[0];
    EXPECT_NE(inits[0].find("/user_content, 1.0.p:en)"), std::string::npos) << inits[0];
    EXPECT_EQ(Calls({"SetManagerOperationForLevelLoading"}), (std::vector<std::string>{"SetManagerOperationForLevelLoading(33)"}));
    // One entry per move: into the lobby, out of it with evBack, and in again. Leaving must switch
    // the services off, or the second entry would follow a true with another true.
    EXPECT_EQ(Calls({"LanActivateLobbyServices"}),
              (std::vector<std::string>{"LanActivateLobbyServices(true)", "LanActivateLobbyServices(false)",
                                        "LanActivateLobbyServices(true)"}));

    // The request for a new server opens the wait window at once. It stays until the session's
    // card arrives and the session lobby takes over.
    Send(evNewServer);
    EXPECT_EQ(Active(), Multi("GameStateLanCreateServer"));
    EXPECT_TRUE(WaitOpen());
    EXPECT_EQ(Property("SYSTEM_WAIT", "win_text", "caption").GetString(), Localized("#uiWait"));
    EXPECT_EQ(Property("SYSTEM_WAIT", "win_title", "caption").GetString(), Localized("#uiWait_title"));
    // Drops the lobby's calls, so the creation of the session is looked for among fresh ones.
    Loopback::ClearCallLog();
    evSessionLobbyServer.Send(std::make_unique<Game::SessionCardEventData>(Card()));
    EXPECT_EQ(Active(), Multi("GameStateLanSessionLobbyServer"));
    EXPECT_FALSE(WaitOpen());
    EXPECT_EQ(Calls({"LanCreateSession"}), (std::vector<std::string>{"LanCreateSession(Den)"}));
    MP::GameSessionCard created;
    // Reads the card back from the library and not from the state, which shows what was really
    // passed on.
    ASSERT_TRUE(MP::GetCurrentSessionCard(created));
    const MP::GameSessionCard card = Card();
    EXPECT_EQ(created.id, card.id) << "the card reaches the library unchanged";
    EXPECT_EQ(created.password, card.password);
    EXPECT_EQ(created.location, card.location);
    EXPECT_EQ(created.maxPlayers, card.maxPlayers);
    EXPECT_EQ(MP::MySessionClientID(), MP::HOST_CLIENT);

    // No tick is sent in this test, so the load state does not load anything. The scene is
    // prepared here, and evDone and evWaitUsers are sent by hand in place of the work they report.
    LoadScene();
    TestSupport::EventRecorder played{7000077};
    Send(evStartMultiplayerGame);
    EXPECT_EQ(Active(), Multi("GameStateLanServer\\GameStateLanSyncRandomServer"));
    Send(evDone);
    EXPECT_EQ(Active(), Multi("GameStateLanServer\\GameStateLanLoadGameServer"));
    Loopback::ClearCallLog();
    Send(evWaitUsers);
    EXPECT_EQ(Active(), Multi("GameStateLanServer\\GameStateLanWaitClientsServer"));
    EXPECT_EQ(Calls({"LanWaitClientsServer"}).size(), 1u);
    // Reaching the wait state must not start play: the announcement may come only after the peers
    // are ready too.
    EXPECT_TRUE(played.received.empty());
    Loopback::Deliver();  // every peer of the session waits: the library's evDone
    EXPECT_EQ(Active(), Multi("GameStateLanServer\\GameStateLanGameServer"));
    // LoadScene left game mode and fog off, so both were switched on by entering the game leaf.
    // The play event has also arrived without a tick, unlike in a single mission, where the first
    // tick sends it.
    EXPECT_TRUE(xScene::eScene::the->GameMode());
    EXPECT_TRUE(xScene::xFog::eFog::Get()->Enabled());
    EXPECT_EQ(played.received, (std::vector<int>{7000077}));

    Loopback::ClearCallLog();
    Send(evBackToMainMenu);
    EXPECT_EQ(Active(), Multi("GameStateLanServer\\GameStateUnloadLevel"));
    EXPECT_FALSE(xScene::xFog::eFog::Get()->Enabled());
    // The library has to outlive the unloading; it is ended only when the multiplayer branch
    // itself is left.
    EXPECT_TRUE(Calls({"Done"}).empty());
    // Sent by hand where the unloading would report its end, and it takes the tree out of the
    // multiplayer container.
    Send(evBackToMainMenu);
    EXPECT_EQ(Active(), kMainMenu);
    // Two calls for one departure, so ending the library has to be harmless when it has already
    // ended.
    EXPECT_EQ(Calls({"Done"}).size(), 2u) << "the multiplayer container ends the library, then the main menu again";
    EXPECT_FALSE(MP::Initialized());
}

// Takes four kinds of game through the same steps, LAN and online, client and server, and checks
// the fog while playing and again after the first step back.
TEST_F(MultiplayerStates, OnlyTheOnlineClientsGameLeafLeavesTheFogOn) {
    struct Case {
        const StateEvent* network;
        const StateEvent* enter;  // into the session room
        const char* game;
        // The fog's expected state once the game leaf has been left; it is true in one of the four
        // cases.
        bool fogAfter;
    };
    for (const Case& c : {Case{&evLanGame, &evSessionLobbyClient, "GameStateLanClient\\GameStateLanGameClient", false},
                          Case{&evGameSpyGame, &evSessionLobbyClient, "GameStateGameSpyClient\\GameStateGameSpyGameClient", true},
                          Case{&evLanGame, &evNewServer, "GameStateLanServer\\GameStateLanGameServer", false},
                          Case{&evGameSpyGame, &evNewServer, "GameStateGameSpyServer\\GameStateGameSpyGameServer", false}}) {
        SCOPED_TRACE(c.game);
        // A fresh tree for each case, so no active child or transition is carried over from the
        // previous one.
        NewTree();
        StartToMainMenu();
        // Also switches the fog off again, which matters after the online client's case, where it
        // was left on.
        LoadScene();
        Send(evMultiplayer);
        Send(*c.network);
        if (c.network == &evGameSpyGame) MP::Init("Ali", eCRC(), "", "", "1.0.p:en", nullptr);  // as the login does
        Send(*c.enter);
        // A client enters its room with one event. A server first asks for a new session and needs
        // the card as a second event to get into the room.
        if (c.enter == &evNewServer) evSessionLobbyServer.Send(std::make_unique<Game::SessionCardEventData>(Card()));
        // Four events walk the leaf's container from the random synchronisation through loading
        // and waiting to the game. The last evDone, which the library delivers in the host test,
        // is sent by hand here.
        Send(evStartMultiplayerGame);
        Send(evDone);
        Send(evWaitUsers);
        Send(evDone);
        ASSERT_EQ(Active(), Multi(c.game));
        EXPECT_TRUE(xScene::xFog::eFog::Get()->Enabled());
        // The first evBack leaves the game leaf, which is the moment the fog is decided; the
        // second one ends in the lobby of the same network.
        Send(evBack);
        EXPECT_EQ(xScene::xFog::eFog::Get()->Enabled(), c.fogAfter);
        Send(evBack);
        EXPECT_EQ(Active(), Multi(c.network == &evLanGame ? "GameStateLanLobby" : "GameStateGameSpyLobby"));
        Send(evBack);
        Send(evBackToMainMenu);
        EXPECT_EQ(Active(), kMainMenu);
        // The library's state is shared, so the next case has to find it as a new test would.
        Loopback::Reset();
    }
}

TEST_F(MultiplayerStates, CancellingTheWaitForTheSessionReturnsToTheChoiceOfNetwork) {
    std::vector<std::string> texts;
    // Counts only those evBack events that carry a text, even an empty one. An evBack sent without
    // data, such as the tests' own Send(evBack), leaves the list alone.
    KingdomsTest::EventRecorder back{{evBack.id}, [&](const eEvent& event) {
                                         if (const auto* text = dynamic_cast<const Game::StringEventData*>(event.Data()))
                                             texts.push_back(text->Text());
                                     }};
    Send(evMultiplayer);
    Send(evLanGame);
    Send(evNewServer);
    ASSERT_TRUE(WaitOpen());
    Run("SysWaitCancelAction");
    EXPECT_FALSE(WaitOpen());
    // One element holding an empty text, not an empty list: the cancel did send evBack with text
    // data, but has nothing to tell the player.
    EXPECT_EQ(texts, (std::vector<std::string>{""}));
    // The step goes past the LAN lobby from which the server was requested, right to the choice of
    // network.
    EXPECT_EQ(Active(), Multi("GameStateSelectMultiplayerType"));

    // Without a callback the cancel only closes.
    ASSERT_TRUE(Game::Ui::SysWaitWindow::Show("x", "#uiWait_title", nullptr));
    // The callback is null this time. The window still closes, and the count of texts below stays
    // at 1, so no second evBack was sent.
    Run("SysWaitCancelAction");
    EXPECT_FALSE(WaitOpen());
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(MultiplayerStates, ALibraryTextNoWindowShowsStepsBackWithIt) {
    std::vector<std::string> texts;
    KingdomsTest::EventRecorder back{{evBack.id}, [&](const eEvent& event) {
                                         if (const auto* text = dynamic_cast<const Game::StringEventData*>(event.Data()))
                                             texts.push_back(text->Text());
                                     }};
    Send(evMultiplayer);
    Send(evLanGame);
    // The id belongs to no session, so the join is answered with a text instead of an entry into a
    // room.
    MP::LanJoinSession(MP::GUID{{9}}, "");  // no such session: the library's text
    // Hands over the library's pending answers; the text is checked after this and not directly
    // after the join.
    Loopback::Deliver();
    // The text travels unchanged inside the evBack data, so the state that takes over can show it.
    EXPECT_EQ(texts, (std::vector<std::string>{"The session is not available"}));
    EXPECT_EQ(Active(), Multi("GameStateSelectMultiplayerType"));
}

}  // namespace
}  // namespace GameStatesTest
