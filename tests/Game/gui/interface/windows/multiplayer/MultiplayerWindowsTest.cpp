// The multiplayer front end over the sample skin and the loopback peers of the multiplayer
// library: chat lines from what peers send, the online login, the lobby's three lists, the create
// and join pop-ups under a test clock, the online statistics, and the mission records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "GUI/StdControls/ColoredTextPainter.h"
#include "GUI/StdControls/TextSplitting.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "Game/GameStates/SessionCardEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/ClientLoginWindow.h"
#include "Game/gui/interface/windows/FrontEndOptionsFixture.h"
#include "Game/gui/interface/windows/InternetStatisticsWindow.h"
#include "Game/gui/interface/windows/LoginInternetWindow.h"
#include "Game/gui/interface/windows/MultiplayerLobbyWindow.h"
#include "Game/gui/interface/windows/MultiplayerMenuWindow.h"
#include "Game/gui/interface/windows/ServerLoginWindow.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerFractionWindow.h"
#include "Game/gui/interface/windows/multiplayer/PeerText.h"
#include "Game/gui/interface/windows/multiplayer/StatisticKeys.h"
#include "Game/gui/interface/windows/utils/MissionInfo.h"
#include "engine/core/Event.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Replies.h"
#include "engine/platform/Clock.h"

namespace {

using namespace Game::Ui;
namespace MP = Game::Multiplayer;
namespace Loopback = Game::Multiplayer::Loopback;
// Drives the multiplayer windows through their own calls, named interface actions and events, then
// reads the outcome back from control properties, recorded event ids and the loopback call log.
// Answers from the network are played in process: most tests set up a peer's action or answer,
// call Loopback::Deliver and only then expect a window to react. Windows, loopback peers, chat
// state and refresh time are shared by the whole process, so the fixture resets them around each
// test. Time stands still unless a test calls Advance.
constexpr const char* kLobby = "MPLAYER_LOBBY_NEW";

// Gives every test fresh loopback peers, an empty chat state and a clock under its control, and
// closes the windows a test left open. The static helpers reach controls by window and control
// name, so a renamed control in the skin shows up here as an empty or false value.
class MultiplayerWindows : public FrontEndTest::FrontEndOptions {
protected:
    void SetUp() override {
        FrontEndOptions::SetUp();
        // These three hold state that outlives a test. A refresh time kept from an earlier test,
        // for example, could make the first unforced refresh of the next one return false.
        Loopback::Reset();
        LobbyLists::ResetRefreshTime();
        GetMultiplayerChatState().clear();
        // The lobby waits on real time, its windows update on the game's clock: one test clock drives both.
        xPlatform::SetClockSource([this] { return nowNs; });
        xPlatform::SetRealTimeSource([this] { return nowNs; });
    }
    void TearDown() override {
        // The list type is spelled out because the instances have different pointer types and
        // could not be deduced as one. The windows close before the loopback is reset, and a null
        // or closed one is skipped. The session room and the menu are not in this list, so their
        // tests close them themselves.
        for (GUI::LogicWindow* window : std::initializer_list<GUI::LogicWindow*>{
                 ClientLoginWindow::Instance(), ServerLoginWindow::Instance(), MultiplayerLobbyWindow::Instance(),
                 LoginInternetWindow::Instance(), InternetStatisticsWindow::Instance()})
            if (window && window->IsOpened()) window->Close();
        // The received mark belongs to the window instance and survives closing. Left set, it
        // would keep RequestStatistics from asking in a later test.
        if (InternetStatisticsWindow* statistics = InternetStatisticsWindow::Instance()) statistics->MarkNotReceived();
        Loopback::Reset();
        // Both sources capture this fixture, so they are replaced before it is destroyed; a clock
        // read after that would go through a dangling pointer.
        xPlatform::SetClockSource({});
        xPlatform::SetRealTimeSource({});
        FrontEndOptions::TearDown();
    }

    // Turns seconds into whole nanoseconds: 0.5 adds 500,000,000. Pass only positive values, since
    // the sum is unsigned. Moving the clock runs no window code; the test has to call the update
    // or refresh itself.
    void Advance(double seconds) { nowNs += static_cast<uint64_t>(seconds * 1e9); }
    static MultiplayerLobbyWindow& Lobby() { return *MultiplayerLobbyWindow::Instance(); }
    static std::string Text(const char* window, const char* property) {
        return GUI::Application::Instance().GetComponentPropertyValue(window, property).GetString();
    }
    static bool Active(const char* window, const char* control) { return Property(window, control, "active").GetBool(); }
    // Gives an empty string when nothing has the focus, so a failed comparison prints instead of
    // dereferencing null. The window must already have its visual window, which is why the callers
    // open it first.
    static std::string Focused(GUI::LogicWindow& window) {
        GUI::VisualComponent* focused = window.GetVisualWindow()->GetFocusedComponent();
        return focused ? focused->GetName() : std::string();
    }
    // List rows are children named "item" plus an index from zero, so the first row is "item0". An
    // unknown list gives null.
    static GUI::BaseComponent* Item(const char* list, int index) {
        GUI::BaseComponent* component = GUI::Application::Instance().FindComponent(kLobby, list);
        return component ? component->FindChild("item" + std::to_string(index)) : nullptr;
    }
    // A missing row gives the default of T, an empty string or false. An expectation of false
    // alone therefore does not prove that the row exists; pair it with a non-empty value from the
    // same row.
    template <class T>
    static T ItemValue(const char* list, int index, const char* property) {
        GUI::BaseComponent* item = Item(list, index);
        return item ? item->GetPropertyValue<T>(property) : T();
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // prefix that includes arguments pins them too, while "LanJoinSession(" accepts whatever
    // follows. The count covers the log since it was last cleared or reset.
    static int CallsStartingWith(const std::string& prefix) {
        const auto& calls = Loopback::CallLog();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    static std::string Localized(const char* key) {
        string text;
        Localize(key, text);
        return text;
    }
    // Two peers: peer 1 hosts a session with a password, peer 0 (local) browses the LAN lobby.
    static void HostOnPeerOne(const char* password) {
        // The local peer decides whom the following library calls act for, so the order matters:
        // peer 0 starts browsing, peer 1 creates the session, then peer 0 becomes local again
        // before delivery. A test that calls this goes on as the browsing peer.
        Loopback::SetPeers(2);
        Loopback::SetLocalPeer(0);
        MP::Init("Alice", eCRC(), "", "", Game::Application::GetVersionText(), nullptr);
        MP::LanActivateLobbyServices(true);
        Loopback::SetLocalPeer(1);
        MP::Init("Hal", eCRC(), "", "", Game::Application::GetVersionText(), nullptr);
        MP::GameSessionCard card;
        card.name = "Den";
        card.password = password;
        card.location = "multiplayer_missions/four_kings:four_kings";
        card.maxPlayers = 4;
        card.version = Game::Application::GetVersionText();
        // A fatal assertion needs a function returning void, and it leaves only this helper. On
        // failure the caller carries on, with peer 1 still local and nothing delivered.
        ASSERT_TRUE(MP::LanCreateSession(card));
        Loopback::SetLocalPeer(0);
        Loopback::Deliver();
    }
    // Places a session in peer 0's found list without any peer hosting it, and returns its id in
    // the text form that SelectSession takes. The id is fixed, so two calls describe the same
    // session.
    static std::string ScriptSession(uint32_t status, const char* name = "Scripted") {
        MP::FoundSession found;
        found.card.id = MP::GUID{{0x11, 0x22, 0x33}};
        found.card.name = name;
        found.card.location = "multiplayer_missions/four_kings:four_kings";
        found.card.maxPlayers = 4;
        found.card.version = Game::Application::GetVersionText();
        found.players = 1;
        found.status = status;
        MP::LanActivateLobbyServices(true);
        // A non-fatal check, because this function returns a value and a fatal one would not
        // compile here.
        EXPECT_TRUE(Loopback::ScriptFoundSession(0, found));
        return MP::GUIDToStr(found.card.id);
    }

    // Test time in nanoseconds, starting at 1000 seconds and changed only by Advance. The tests
    // rely on differences, not on the start value.
    uint64_t nowNs = 1'000'000'000'000ull;
};

// ---- chat ----------------------------------------------------------------------------------------

TEST_F(MultiplayerWindows, ChatLinesLoseThePeersMarkup) {
    ASSERT_TRUE(Lobby().Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_JOIN));
    struct Case {
        const char* sender;
        const char* text;
        const char* line;
    };
    // The cases fix the cleaning rules. A complete tag is removed and a pipe becomes a space, so
    // the first text ends up as "ac d". An opening bracket that starts no tag is doubled, which
    // marks it as a plain character, and a lone closing bracket stays. A text starting with the
    // bot tag is written without the sender's name. The pipe at the end of each expected line is
    // the log's own line end.
    for (const Case& c : {Case{"P", "a<b>c|d", "<WHITE>P: ac d </>|"}, Case{"P", "<bot>Go", "<WHITE>Go</>|"},
                          Case{"P", "x<y", "<WHITE>P: x<<>y </>|"}, Case{"<RED>Q", "hi", "<WHITE>Q: hi </>|"},
                          Case{"R|S", "<bot>", "<WHITE></>|"}, Case{"<R", "x>y", "<WHITE><<>R: x>y </>|"},
                          // Four bytes of two peer texts that would join into a tag.
                          Case{"Q<", ">x", "<WHITE>Q<<>: >x </>|"}}) {
        // Empties the log, so each comparison sees one line; without it the lines of earlier cases
        // would still be in front.
        Lobby().Refresh();
        Lobby().HandleEvent(eEvent(MultiplayerWindowBase::EV_CHAT, new MP::ChatEventData(c.sender, c.text)));
        EXPECT_EQ(Lobby().ChatLog(), c.line) << c.sender << " " << c.text;
        EXPECT_EQ(Text(kLobby, "chat_text"), c.line);
    }
    // The control shows what the peers wrote: one coloured run, the "<" and ">" as characters.
    std::string shown = "<WHITE>Q<<>: >x </>|";
    std::vector<GUI::ColoredTextPainter::Run> runs;
    // Parsing rewrites the string in place: the tags vanish and the doubled bracket becomes a
    // single one. That is why the plain text is then read from the same variable.
    GUI::ColoredTextPainter(nullptr, 0xFF000000u).ParseColorTags(shown, 0xFF000000u, runs);
    EXPECT_EQ(shown, "Q<: >x |");
    EXPECT_EQ(runs.size(), 3u) << "the start, WHITE and the closing tag";
    // Stripping the tags has to agree with the painter on what counts as a tag and on the doubled
    // bracket, so the same line is put through both.
    EXPECT_EQ(GUI::StrippedOfTags("<WHITE>Q<<>: >x </>|"), "Q<: >x |");
    Lobby().Refresh();
    MP::SessionClient bob;
    bob.id = 1;
    bob.Name = "Bob";
    // A join notice has no colon after the name, and the log holds the localization key itself,
    // not a translated phrase.
    Lobby().HandleEvent(eEvent(MultiplayerWindowBase::EV_CLIENT_JOINED, new MP::ClientEventData(bob)));
    EXPECT_EQ(Lobby().ChatLog(), "<WHITE>Bob #uiMultJoined</>|");
}

TEST_F(MultiplayerWindows, SendingAnEmptyLineCallsNothingAndTheRoomColoursByKingdom) {
    ASSERT_TRUE(Lobby().Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_JOIN));
    Loopback::ClearCallLog();
    // Nothing was typed into the chat box, so the send must stop before it reaches the library.
    Lobby().SendChatMessage();
    EXPECT_EQ(CallsStartingWith("ChatMessage"), 0);

    // Links a kingdom to the player name Q. The room finds a colour by going from name to kingdom,
    // so a player without an entry, such as Nobody, gets plain white.
    GetMultiplayerChatState()[Game::KingdomDescriptor(eTag("Nowhere"))] = {1, "Q"};
    EXPECT_EQ(Lobby().PlayerColor("Q"), "WHITE") << "the lobby writes every line in white";
    EXPECT_EQ(MultiplayerFractionWindow::Instance().PlayerColor("Q"), "WHILE") << "a kingdom the mission does not list";
    EXPECT_EQ(MultiplayerFractionWindow::Instance().PlayerColor("Nobody"), "WHITE");
}

TEST_F(MultiplayerWindows, TheSessionRoomCountsTheMissionsHumanKingdoms) {
    MultiplayerFractionWindow& room = MultiplayerFractionWindow::Instance();
    room.Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_CREATE,
              xScene::eLocation("multiplayer_missions/four_kings:four_kings"), 0);
    EXPECT_EQ(room.HumanKingdomCount(), 2);
    EXPECT_EQ(room.PlayerLimit(), 2) << "a limit of 0 becomes the number of human-player kingdoms";
    EXPECT_EQ(room.GetSessionMode(), MultiplayerWindowBase::SM_CREATE);
    EXPECT_EQ(room.GetKingdomColor(Game::KingdomDescriptor(eTag("C"))), "0xff20a040");
    // The entry has to exist before the chat event is handled, because the line gets its colour as
    // it is written. Cid plays kingdom C, so the line starts with C's colour in place of white.
    GetMultiplayerChatState()[Game::KingdomDescriptor(eTag("C"))] = {0, "Cid"};
    room.HandleEvent(eEvent(MultiplayerWindowBase::EV_CHAT, new MP::ChatEventData("Cid", "hello")));
    EXPECT_NE(room.ChatLog().find("<0xff20a040>Cid: hello </>|"), std::string::npos) << room.ChatLog();
    // Opened again with a limit of 3, the room keeps that number although the mission has two
    // human kingdoms; only 0 is replaced by the count.
    room.Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_JOIN,
              xScene::eLocation("multiplayer_missions/four_kings:four_kings"), 3);
    EXPECT_EQ(room.PlayerLimit(), 3);
    // TearDown does not close this window, so a room left open here would still be open in the
    // next test.
    if (room.IsOpened()) room.Close();
}

TEST_F(MultiplayerWindows, TheMenuSendsTheTwoNetworkChoices) {
    // The recorder must exist before the actions run, as it holds only what arrives during its
    // lifetime. It keeps the order, so the later comparison also fails if the two events swap.
    KingdomsTest::EventRecorder events{MultiplayerMenuWindow::EV_LAN_GAME, MultiplayerMenuWindow::EV_GAMESPY_GAME};
    ASSERT_TRUE(MultiplayerMenuWindow::Instance()->Open());
    Run("StartLANAction");
    Run("StartGameSpyAction");
    EXPECT_EQ(events.received, (std::vector<int>{7000145, 7000146}));
    MultiplayerMenuWindow::Instance()->Close();
}

// ---- online login --------------------------------------------------------------------------------

TEST_F(MultiplayerWindows, EnterWithAnEmptyNicknameOnlyMovesTheFocus) {
    LoginInternetWindow& login = *LoginInternetWindow::Instance();
    ASSERT_TRUE(login.Open());
    // Only the nickname is empty, so the missing name alone can be what stops the login.
    GUI::AutoChangeProperty(&login).SetString("email_text", "a@b.c").SetString("nick_text", "").SetString("psw_text", "pw");
    // Cleared after opening, so that the empty log expected below speaks for Connect alone.
    Loopback::ClearCallLog();
    login.Connect(false);
    EXPECT_EQ(Focused(login), "internet_name_text");
    EXPECT_TRUE(Loopback::CallLog().empty());
    EXPECT_FALSE(login.IsConnecting());
}

TEST_F(MultiplayerWindows, AFullLoginReachesTheLobbyAndKeepsThePasswordToTheLibrary) {
    // The login writes nickname and address into the current profile, which is checked further
    // down, so a profile has to exist first.
    ASSERT_TRUE(Profiles().AddProfile("Alice"));
    LoginInternetWindow& login = *LoginInternetWindow::Instance();
    ASSERT_TRUE(login.Open());
    GUI::AutoChangeProperty(&login).SetString("email_text", "a@b.c").SetString("nick_text", "Ali").SetString("psw_text", "s3cret-pw");
    Loopback::ClearCallLog();
    login.Connect(false);
    ASSERT_TRUE(login.IsConnecting());
    EXPECT_FALSE(Active("INTERNET_LOGIN", "BUTTON_ok"));
    // The log shows placeholders for the key and the password, so this prefix can pin the argument
    // order, the three rating keys and their count without either value.
    EXPECT_EQ(CallsStartingWith("InitGameSpy(Tarvane2PC, <key>, 0, a@b.c, <password>, 1, "
                                "[ARENA_ELO_RATING_1V1 ARENA_ELO_RATING_2V2 ARENA_ELO_RATING_FREE_4_ALL], 3)"),
              1)
        << ::testing::PrintToString(Loopback::CallLog());
    EXPECT_EQ(CallsStartingWith("GameSpyActivateLobbyServices(true)"), 1);
    EXPECT_EQ(CallsStartingWith("Init(Ali, 00000000, @/user_content/, "), 1) << "checksum 0 and the version text";
    EXPECT_EQ(CallsStartingWith("SetManagerOperationForLevelLoading(33)"), 1);
    // Also pins the order. The first logged call must contain the content folder and the version
    // text, which none of the other three calls checked above does, so Init has to come before
    // them.
    EXPECT_NE(Loopback::CallLog().front().find("/user_content, 1.0.p:en)"), std::string::npos);
    EXPECT_EQ(Text("INTERNET_LOGIN", "psw_text"), "") << "the box does not keep the password";
    for (const std::string& call : Loopback::CallLog()) EXPECT_EQ(call.find("s3cret"), std::string::npos) << call;
    EXPECT_EQ(Profiles().GetProfile().nick, "Ali");
    EXPECT_EQ(Profiles().GetProfile().email, "a@b.c");
    // Reads every file below the profile folder as raw bytes, so the password would be found in
    // whichever file it was written to. Directories are skipped, since they cannot be read as
    // streams.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(profileFolder.Folder().Path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(bytes.find("s3cret"), std::string::npos) << entry.path();
    }

    // The answer to the login arrives only here; until then the window stays open and connecting.
    // The answer closes it and opens the lobby for online games in join mode.
    Loopback::Deliver();
    EXPECT_FALSE(login.IsOpened());
    ASSERT_TRUE(Lobby().IsOpened());
    EXPECT_EQ(Lobby().GetSessionType(), MultiplayerWindowBase::ST_INTERNET);
    EXPECT_EQ(Lobby().GetSessionMode(), MultiplayerWindowBase::SM_JOIN);
}

TEST_F(MultiplayerWindows, CancellingWithAnUnchangedAccountSavesNoProfile) {
    ASSERT_TRUE(Profiles().AddProfile("Alice"));
    Profiles().GetProfile().nick = "Ali";
    Profiles().GetProfile().email = "a@b.c";
    ASSERT_TRUE(Profiles().Save());
    // Saving first and then deleting the folder makes its return the sign of a save: if cancelling
    // wrote the profile, the folder would exist again at the end.
    std::filesystem::remove_all(profileFolder.Folder() / "profiles");
    KingdomsTest::EventRecorder back{GameStates::evBack.id};
    LoginInternetWindow& login = *LoginInternetWindow::Instance();
    ASSERT_TRUE(login.Open());
    EXPECT_EQ(Text("INTERNET_LOGIN", "nick_text"), "Ali");
    // Opening fills in the stored nickname, so the focus goes to the password box, which is never
    // filled from the profile.
    EXPECT_EQ(Focused(login), "internet_pwd_text");
    Run("Internet_CancelConnect");
    EXPECT_FALSE(login.IsOpened());
    EXPECT_EQ(back.received, (std::vector<int>{7100044}));
    EXPECT_FALSE(std::filesystem::exists(profileFolder.Folder() / "profiles")) << "nothing was saved";
}

// ---- lobby lists ---------------------------------------------------------------------------------

TEST_F(MultiplayerWindows, FoundSessionsShowTheirMarks) {
    // The session must be delivered before the lobby opens, because opening fills the list and no
    // refresh follows before the first checks.
    HostOnPeerOne("pw");
    ASSERT_TRUE(Lobby().Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_JOIN));
    EXPECT_EQ(ItemValue<std::string>("LIST_server", 0, "server_name"), "Den");
    // The host counts as a player, so a session just created for four shows 1/4.
    EXPECT_EQ(ItemValue<std::string>("LIST_server", 0, "player_count"), "1/4");
    EXPECT_EQ(ItemValue<std::string>("LIST_server", 0, "ICON_OK_ico"), "img_OK");
    EXPECT_TRUE(ItemValue<bool>("LIST_server", 0, "TMP_LIST_PRIVATE_vis"));
    EXPECT_FALSE(ItemValue<bool>("LIST_server", 0, "TMP_LIST_STARTED_vis"));
    EXPECT_EQ(ItemValue<std::string>("LIST_server", 0, "mission_name"), "four_kings");

    // Drops the hosted session, so the scripted one takes row 0. The refresh after it is forced,
    // which keeps the limit of one per second from skipping it.
    Loopback::Reset();
    // Status 0x1 turns on the started mark, and without a password the private mark goes off.
    ScriptSession(0x1);
    Lobby().RefreshSessionList(true);
    EXPECT_EQ(ItemValue<std::string>("LIST_server", 0, "ICON_OK_ico"), "img_notOK");
    EXPECT_TRUE(ItemValue<bool>("LIST_server", 0, "TMP_LIST_STARTED_vis"));
    EXPECT_TRUE(ItemValue<bool>("LIST_server", 0, "ICON_WRONGVERSION_vis"));
    EXPECT_FALSE(ItemValue<bool>("LIST_server", 0, "TMP_LIST_PRIVATE_vis"));
}

TEST_F(MultiplayerWindows, UnforcedRefreshesRunAtMostOncePerSecond) {
    ASSERT_TRUE(Lobby().Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_JOIN));
    // Allowed because SetUp cleared the refresh time. This call starts the one-second wait that
    // the rest of the test measures.
    EXPECT_TRUE(LobbyLists::RefreshSessions(Lobby(), false, ""));
    Advance(0.5);
    EXPECT_FALSE(LobbyLists::RefreshSessions(Lobby(), false, ""));
    EXPECT_TRUE(LobbyLists::RefreshSessions(Lobby(), true, "")) << "a forced refresh ignores the time";
    Advance(0.49);
    EXPECT_FALSE(LobbyLists::RefreshSessions(Lobby(), false, ""));
    // A forced refresh does not restart the wait. Counted from the first call, the refusal comes
    // at 0.99 s and this success at 1.01 s, only 0.51 s after the forced one.
    Advance(0.02);
    EXPECT_TRUE(LobbyLists::RefreshSessions(Lobby(), false, ""));
}

TEST_F(MultiplayerWindows, CreateModeListsTheSampleMissionFirstSelected) {
    ASSERT_TRUE(Lobby().Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_CREATE));
    ASSERT_FALSE(Lobby().Missions().empty());
    EXPECT_EQ(Lobby().Missions()[0].id, "1");
    EXPECT_EQ(Lobby().Missions()[0].name, "four_kings");
    EXPECT_EQ(Lobby().Missions()[0].LocationText(), "multiplayer_missions/four_kings:four_kings");
    // The first mission is selected on opening, so the create button is active without a click.
    // Mission ids are texts counted from "1", while list rows count from 0.
    EXPECT_EQ(Lobby().SelectedMission(), "1");
    EXPECT_EQ(ItemValue<std::string>("LIST_mp_mission", 0, "tag"), "1");
    EXPECT_TRUE(Active(kLobby, "but_server_create"));
    EXPECT_FALSE(Property(kLobby, "panel_server_select", "visible").GetBool());
    EXPECT_TRUE(Property(kLobby, "panel_server_create", "visible").GetBool());
}

TEST_F(MultiplayerWindows, LobbyPlayersShowTheirRatings) {
    ASSERT_TRUE(Lobby().Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_JOIN));
    Loopback::LobbyPlayer(0, "Carol", true);
    Loopback::LobbyPlayer(0, "Carol", true);
    Loopback::LobbyPlayer(0, "bad\nname", true);
    Loopback::Deliver();
    ASSERT_EQ(Lobby().Players().size(), 1u) << "one entry per name; a malformed name is refused";
    EXPECT_EQ(ItemValue<std::string>("LIST_players", 0, "player_name"), "Carol");
    // The row's tag carries the hint text, a name part and an about part in braces. A rating
    // without a record is written as 0, so all three lines are there before any statistics arrive.
    EXPECT_EQ(ItemValue<std::string>("LIST_players", 0, "tag"),
              "name{Carol} about{<block>#Arena_elo_rating1v1 0</block><block>#Arena_elo_rating2v2 0</block>"
              "<block>#Arena_elo_rating_free_4_all 0</block>}");

    // Type 2 is read from the integer field, here 1234; the float and text fields are left empty.
    MP::StatRecord rating{"ARENA_ELO_RATING_2V2", 2, 1234, 0.0f, ""};
    Loopback::PlayerStats(0, "Carol", {rating});
    Loopback::LobbyPlayer(0, "Dan}{<b>", true);
    Loopback::Deliver();
    EXPECT_NE(ItemValue<std::string>("LIST_players", 0, "tag").find("#Arena_elo_rating2v2 1234</block>"), std::string::npos);
    // The name sits between braces in the hint, so a brace from a peer would end it early; the
    // name is therefore reduced to "Dan". Index 1 relies on players being listed in the order they
    // arrived.
    EXPECT_EQ(LobbyLists::PlayerHint(Lobby().Players()[1]).rfind("name{Dan} about{", 0), 0u) << "braces and tags removed";
}

// ---- pop-ups, under the test clock ----------------------------------------------------------------

TEST_F(MultiplayerWindows, CreatingSendsTheNewServerAndTheCard) {
    std::vector<Game::Multiplayer::GameSessionCard> cards;
    // The recorder keeps only event ids, so the callback also collects the session card from each
    // event that carries one. Exactly one card is expected per creation, although two events are
    // sent.
    KingdomsTest::EventRecorder events{{MultiplayerLobbyWindow::EV_NEW_SERVER, MultiplayerLobbyWindow::EV_SESSION_LOBBY_SERVER},
                                       [&](const eEvent& e) {
                                           if (const auto* card = e.DataAs<Game::SessionCardEventData>()) cards.push_back(card->Card());
                                       }};
    ASSERT_TRUE(Lobby().Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_CREATE));
    ServerLoginWindow& popup = *ServerLoginWindow::Instance();
    ASSERT_TRUE(popup.Open());
    const std::string enterText = Text("SERVER_NAME_POPUP", "wnd_text");
    EXPECT_EQ(enterText, Localized("#uiEnterLog"));
    Run("Server_CreateSessionAction");
    EXPECT_TRUE(events.received.empty()) << "no name: nothing happens";
    EXPECT_EQ(Text("SERVER_NAME_POPUP", "wnd_text"), enterText);
    EXPECT_FALSE(popup.IsConnecting());

    // The second round runs while the pop-up is still connecting from the first, so creating again
    // must send both events again. The lists are cleared each time to compare one round alone.
    for (const bool competitive : {false, true}) {
        events.received.clear();
        cards.clear();
        popup.SetChildText("server_name_text", "Den");
        popup.SetChildChecked("BUT_COMETITIVE", competitive);
        Run("Server_CreateSessionAction");
        EXPECT_EQ(events.received, (std::vector<int>{7000147, 7000149}));
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0].name, "Den");
        EXPECT_EQ(cards[0].location, "multiplayer_missions/four_kings:four_kings");
        // The same number the session room counts as human kingdoms for this mission, so it comes
        // from the mission and not from the player.
        EXPECT_EQ(cards[0].maxPlayers, 2);
        EXPECT_EQ(cards[0].competitionMode, competitive ? 3 : 0);
        EXPECT_TRUE(popup.IsConnecting());
    }
    KingdomsTest::EventRecorder back{7100044};
    Run("Server_CancelSessionAction");
    EXPECT_EQ(back.received, (std::vector<int>{7100044})) << "cancelled while connecting";
}

TEST_F(MultiplayerWindows, AnUnansweredJoinGivesUpAfterThirtySeconds) {
    ASSERT_TRUE(Lobby().Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_JOIN));
    MP::Init("Alice", eCRC(), "", "", Game::Application::GetVersionText(), nullptr);
    // The join action works on the selected session, so the selection has to come first.
    Lobby().SelectSession(ScriptSession(0));
    Loopback::ClearCallLog();
    KingdomsTest::EventRecorder messages{ClientLoginWindow::EV_CONNECTION_MESSAGE};
    Run("JoinSessionAction");
    ClientLoginWindow& popup = *ClientLoginWindow::Instance();
    ASSERT_TRUE(popup.IsOpened());
    EXPECT_TRUE(popup.IsConnecting()) << "no password: joined at once";
    EXPECT_EQ(CallsStartingWith("LanJoinSession("), 1);
    EXPECT_FALSE(Property("LOGIN_POPUP", "server_pwd_text2", "visible").GetBool());

    Advance(30.0);
    popup.OnInfrequentQuant();
    EXPECT_TRUE(messages.received.empty()) << "30.0 s is not yet more than 30 s";
    Advance(0.5);
    popup.OnInfrequentQuant();
    // The second update at the same time shows that giving up happens once: the comparison below
    // allows a single message.
    popup.OnInfrequentQuant();
    EXPECT_EQ(messages.received, (std::vector<int>{7100052}));
    EXPECT_EQ(Text("LOGIN_POPUP", "wnd_text"), "#uiServerDisconnect");
    EXPECT_TRUE(Active("LOGIN_POPUP", "BUTTON_ok"));
    EXPECT_FALSE(popup.IsConnecting());

    KingdomsTest::EventRecorder back{7100044};
    Run("Client_CancelSessionAction");
    EXPECT_TRUE(back.received.empty()) << "idle: no step back";
    // Giving up ended the first attempt, so the session is scripted and selected anew to have a
    // join in progress when cancel is pressed. The recorder made above is still empty at this
    // point.
    Lobby().SelectSession(ScriptSession(0));
    Run("JoinSessionAction");
    Run("Client_CancelSessionAction");
    EXPECT_EQ(back.received, (std::vector<int>{7100044})) << "cancelled while connecting";
}

TEST_F(MultiplayerWindows, ASessionOutsideTheMissionsIsNotJoined) {
    ASSERT_TRUE(Lobby().Open(MultiplayerWindowBase::ST_LAN, MultiplayerWindowBase::SM_JOIN));
    struct Case {
        const char* location;
        bool safe;
    };
    // The location arrives in another peer's card. A folder, exactly one colon and a level name
    // are required. Refused are a step to the parent folder, a leading slash or @, a slash after
    // the colon, a second colon, an empty text and a level name ending in a dot.
    for (const Case& c : {Case{"multiplayer_missions/four_kings:four_kings", true}, Case{"../secret:x", false},
                          Case{"/etc:passwd", false}, Case{"@/profiles:x", false}, Case{"a:b/c", false},
                          Case{"c:d:e", false}, Case{"nocolon", false}, Case{"", false}, Case{"maps:level.", false},
                          Case{"maps:.", false}})
        EXPECT_EQ(IsSafeMissionLocation(c.location), c.safe) << c.location;
}

// ---- statistics ----------------------------------------------------------------------------------

TEST_F(MultiplayerWindows, StatisticsAreAskedOncePerLogin) {
    MP::StatRecord rating{"ARENA_ELO_RATING_1V1", 3, 0, 1500.25f, ""};
    // Set before the login, because the lobby asks for the statistics as soon as it opens.
    Loopback::SetStats(0, {rating});
    InternetStatisticsWindow& statistics = *InternetStatisticsWindow::Instance();
    MP::Init("Ali", eCRC(), "", "", Game::Application::GetVersionText(), nullptr);
    Loopback::ClearCallLog();
    ASSERT_TRUE(MP::InitGameSpy(LoginInternetWindow::kGameName, Loopback::OnlineKey(), 0, "a@b.c", "pw", 1,
                                LoginInternetWindow::RatingKeys(), 3));
    // The first delivery completes the login and makes the lobby send its request; the second
    // brings the answer. The statistics button stays inactive between the two.
    Loopback::Deliver();
    ASSERT_TRUE(Lobby().IsOpened()) << "the login opens the online lobby, which asks for the statistics";
    EXPECT_EQ(CallsStartingWith("GameSpyGetMyStats(PlayerStats_v1, 16 keys, 16)"), 1);
    EXPECT_FALSE(Active(kLobby, "but_statistics"));
    Loopback::Deliver();
    ASSERT_TRUE(statistics.Received());
    EXPECT_TRUE(Active(kLobby, "but_statistics"));
    statistics.RequestStatistics();
    EXPECT_EQ(CallsStartingWith("GameSpyGetMyStats("), 1) << "received already";
    // Floats are written with eight decimals, and 1500.25 has an exact float value, so the text is
    // exact.
    EXPECT_EQ(Property("INTERNET_STATISTICS", "TMP_LIST_STATISTIC", "_0").GetString(), "1500.25000000");
    EXPECT_EQ(Property("INTERNET_STATISTICS", "TMP_LIST_STATISTIC", "_1").GetString(), "0") << "no record";
    // The two lookups number the same name differently: 0 as a statistic, 11 as a match key. They
    // cannot stand in for each other.
    EXPECT_EQ(StatisticKeys::StatValue("ARENA_FFA_PLACE"), 0);
    EXPECT_EQ(StatisticKeys::MatchKeyValue("ARENA_FFA_PLACE"), 11);
    // A number without a statistic gives an empty name, not an error.
    EXPECT_EQ(StatisticKeys::StatName(21), "");
    EXPECT_EQ(InternetStatisticsWindow::RequestedKeys().front(), "TOTAL_MATCHES_COUNTER");
    EXPECT_EQ(InternetStatisticsWindow::RequestedKeys()[4], "ARENA_ELO_RATING_1V1");
}

TEST_F(MultiplayerWindows, StatisticValuesAsText) {
    struct Case {
        MP::StatRecord record;
        const char* text;
    };
    // The type decides which field is printed. Type 0 keeps only the low byte, so 300 becomes 300
    // - 256 = 44, while type 9 keeps 5000000000, which needs more than 32 bits. Type 4 prints the
    // text, or nothing if it contains a line break, and type 5 gives an empty text.
    for (const Case& c : {Case{{"k", 0, 300, 0, ""}, "44"}, Case{{"k", 1, -2, 0, ""}, "-2"}, Case{{"k", 6, 7, 0, ""}, "7"},
                          Case{{"k", 9, 5000000000, 0, ""}, "5000000000"}, Case{{"k", 4, 0, 0, "gold"}, "gold"},
                          Case{{"k", 4, 0, 0, "a\nb"}, ""}, Case{{"k", 3, 0, 0.5f, ""}, "0.50000000"}, Case{{"k", 5, 1, 0, ""}, ""}})
        EXPECT_EQ(StatValueText(&c.record), c.text) << c.record.type;
    // A null record stands for a statistic that was not received, which is how the statistics list
    // comes to show "0" for its second row.
    EXPECT_EQ(StatValueText(nullptr), "0");
}

// ---- mission records -----------------------------------------------------------------------------

TEST_F(MultiplayerWindows, MissionRecordsCountFromOneAndFallBackToIdAndName) {
    MissionInfos records;
    MissionInfoCollector collect(records);
    // The collector appends to records on each call. The extension is compared without regard to
    // case, so First.MI counts, and notes.txt is skipped without using up a number, which makes
    // second.mi number 2.
    for (const char* path : {"/map/multi/a/First.MI", "/map/multi/a/notes.txt", "/map/multi/b/second.mi"}) collect(path);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].id, "1");
    // The folder is the path without the leading map directory and the file name.
    EXPECT_EQ(records[0].folder, "multi/a");
    EXPECT_EQ(records[0].name, "First");
    EXPECT_EQ(records[1].id, "2");
    // These records carry no title of their own, so the display name is put together from id and
    // name.
    EXPECT_EQ(GetMissionDisplayName(records[1]), "2:second");
    EXPECT_EQ(GetMissionBriefing(records[1]), "");
    // The result points at the element inside records, not at a copy, so it is valid only as long
    // as that list is.
    EXPECT_EQ(FindMissionById(records, "2"), &records[1]);
    EXPECT_EQ(FindMissionById(records, ""), nullptr);
    EXPECT_EQ(FindMissionByLocation(records, xScene::eLocation("1", "first")), nullptr) << "names are compared exactly";
    // A record without a location of its own is matched by id and name, here "2" and "second".
    EXPECT_EQ(FindMissionByLocation(records, xScene::eLocation("2", "second")), &records[1]);
}

}  // namespace
