// The multiplayer library over loopback peers: hosting, finding and joining a LAN game with a
// password, kingdoms, chat, readiness, the start with the options loaded on each peer, a game
// whose user actions run alike on both; the sender stamp and the kingdom check; the online login
// and the call log; malformed peer input refused on the receiving peer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/World.h"
#include "engine/io/Repository.h"
#include "engine/io/Stream.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerMessage.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/Replies.h"
#include "engine/net/Service.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "support/EntityUserAction.h"
#include "support/GameBlockStandIns.h"
#include "support/SampleData.h"
#include "engine/net/SampleScenes.h"

namespace {

namespace MP = Game::Multiplayer;
namespace Loopback = Game::Multiplayer::Loopback;

// Joins the captured messages into one text, each ended by a newline, so a test can search for a
// fragment without knowing which message holds it. A capture that caught nothing gives an empty
// string, which doubles as the check that no error was reported.
string Joined(const xDebug::eCapture& capture) {
    string text;
    for (const string& line : capture.Texts()) text += line + "\n";
    return text;
}

// What each peer heard: "peer id detail".
class Heard : public eEventable {
public:
    // Subscribes to the whole id range, both ends included, so an unexpected event in it also
    // shows up and breaks the exact lists the tests compare. As a fixture member this receiver
    // exists before a test sets up its peers, so it hears the events of both.
    Heard() {
        for (int id = 7100028; id <= 7100141; ++id) SetHandler(id, true);
    }
    // The payload checks are independent: an event adds text only for the payload type it carries,
    // and one with none of these types leaves just peer and id. A refused join, for example,
    // becomes "1 7100052 Wrong password", while a bare event becomes "0 7100035".
    void HandleEvent(const eEvent& event) override {
        string line = std::to_string(Loopback::CurrentPeer()) + " " + std::to_string(event.Id());
        if (auto* c = event.DataAs<MP::ClientEventData>()) line += " " + c->client.Name;
        if (auto* c = event.DataAs<MP::ChatEventData>()) line += " " + c->sender + ": " + c->text;
        if (auto* k = event.DataAs<MP::KingdomTakenEventData>()) line += " " + std::to_string(k->clientId) + " " + k->kingdom;
        if (auto* r = event.DataAs<MP::ClientIdEventData>()) line += " " + std::to_string(r->clientId);
        if (auto* m = event.DataAs<MP::ConnectionMessageData>()) line += " " + m->text;
        lines.push_back(line);
    }
    // Hands over the lines and leaves the list empty, so the next expectation sees only what was
    // heard since this call. Tests also call it just to drop the events of their setup.
    std::vector<string> Take() { return std::exchange(lines, {}); }
    std::vector<string> lines;
};

// Start gold and the reward-flag limit, as the game's options write them.
class Options : public MP::GameOptions {
public:
    // Reads the raw bytes in the order Store wrote them, gold first and then flags. There is no
    // tag or version in the stream, so a field added or moved in one method must be added or moved
    // in the other.
    void Load(xIo::eStream& s) override {
        s.Read(&gold, sizeof gold);
        s.Read(&flags, sizeof flags);
    }
    void Store(xIo::eStream& s) override {
        s.Write(&gold, sizeof gold);
        s.Write(&flags, sizeof flags);
    }
    float gold = 10000.0f;
    int32_t flags = 20;
};

// Both peers are given the same factory, but each Create call makes a separate Options object, so
// what one peer loads cannot show up in the other's by sharing.
class Factory : public MP::GameOptionsFactory {
public:
    MP::GameOptions* Create() override { return new Options; }
};

// Moves an entity by a draw of the synchronised generator.
class Drift : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "Drift"; }
    // The generator is drawn from only when the target exists, so a peer lacking the entity would
    // also fall behind in its draw counter. The second coordinate moves by half the action's
    // value: 6 gives a shift of 3.
    void Execute() override {
        if (xEntity::eEntity* e = Target()) {
            const Vec3 p = e->Position() + Vec3(static_cast<float>(xRnd::synced.Rand(5)), m_value * 0.5f, 0);
            e->SetPlacement(&p, nullptr);
        }
    }
};

// A kingdom-changing action: the tax rate of the kingdom named, kept per peer.
std::map<int, std::map<string, int>> taxes;
class SetTax : public Game::UserAction {
public:
    string ClassName() const override { return "SetTax"; }
    // Kingdom first, rate second, the same order as in Load. The raw messages in the tests rely on
    // it too: {action "SetTax" "Red" 5} is the rate 5 for Red.
    void Save(xIo::xSdl::eWriter& w) override { w << kingdom << rate; }
    void Load(xIo::xSdl::eReader& r) override { r >> kingdom >> rate; }
    // Runs once on each peer, all within one process, so results are filed under the current peer
    // to keep them apart. The sender is recorded before the kingdom check, so a refused action
    // leaves its stamp as well and the tests can compare it.
    void Execute() override {
        senders[Loopback::CurrentPeer()] = Sender();
        if (!SenderControlsKingdom(kingdom)) return;
        taxes[Loopback::CurrentPeer()][kingdom] = rate;
    }
    string kingdom;
    int rate = 0;
    // Static because the object that executes on a peer need not be the one the test filled in: an
    // action arriving as bytes is built from its registered name. SetUp clears the map, since it
    // would otherwise carry stamps from one test into the next.
    static inline std::map<int, uint32_t> senders;
};

// Issues the action in the name of whichever peer is local at the call, so set the local peer
// first. The tax changes when the action is executed, which the tests bring about with
// peers.Quant, or with MP::Update in single play.
void Tax(const string& kingdom, int rate) {
    SetTax action;
    action.kingdom = kingdom;
    action.rate = rate;
    Game::ApplyUserAction(action);
}

// A card the library accepts: the location has a path before the colon and a mission after it, and
// 4 players lie within the permitted 1 to 16. The version equals the one the tests pass to Init.
// The id is left unset, because creating the session supplies it.
MP::GameSessionCard Card(const string& password) {
    MP::GameSessionCard card;
    card.name = "Evening game";
    card.password = password;
    card.location = "single_missions/sample:sample";
    card.maxPlayers = 4;
    card.version = "1.0.p:en";
    return card;
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(NetTest::StartSampleScenes());
        Game::RegisterUserAction<Drift>("Drift");
        Game::RegisterUserAction<SetTax>("SetTax");
        taxes.clear();
        SetTax::senders.clear();
        int n = 0;
        // Replaces the system's GUID generator with a counter, so ids are repeatable: the first
        // has 1 in byte 0 and zeros elsewhere, the second has 2. The counter lives in the lambda's
        // own copy of n, so it restarts with each test.
        xPlatform::SetGuidSource([n](xPlatform::GuidBytes& g) mutable {
            g.fill(0);
            g[0] = static_cast<uint8_t>(++n);
            return xPlatform::RPC_S_OK;
        });
    }
    // The action names, the kingdoms reader and the GUID source are process-wide, and
    // EndSampleScenes does not clear them by name. The reader matters most: one test installs a
    // lambda that refers to a local vector, which is gone by now, so it must not stay installed.
    void TearDown() override {
        Game::UnregisterUserAction("Drift");
        Game::UnregisterUserAction("SetTax");
        MP::SetMissionKingdomsReader({});
        xPlatform::SetGuidSource({});
        NetTest::EndSampleScenes();
    }

    // Both peers initialised, peer 0 "Ann" hosting with the password, peer 1 "Bob" browsing.
    MP::GUID Host(const string& password) {
        // A test that built its ePeerScenes beforehand already has its two peers, and they are
        // then left as they are.
        if (Loopback::Peers() < 2) Loopback::SetPeers(2);
        // Init acts on the local peer, so it is called once for each, with the peer switched
        // first.
        for (int peer : {0, 1}) {
            Loopback::SetLocalPeer(peer);
            MP::Init(peer == 0 ? "Ann" : "Bob", eCRC(), "@/user_content/", "user_content", "1.0.p:en", &factory);
        }
        // Peer 1 starts browsing before the session exists, so it is already listening when the
        // host's game appears.
        Loopback::SetLocalPeer(1);
        MP::LanActivateLobbyServices(true);
        Loopback::SetLocalPeer(0);
        EXPECT_TRUE(MP::LanCreateSession(Card(password)));
        // The id was given to the session on creation, so it is read back from the host's current
        // card; Join needs it. The function returns with peer 0 local.
        MP::GameSessionCard card;
        EXPECT_TRUE(MP::GetCurrentSessionCard(card));
        Loopback::Deliver();
        return card.id;
    }
    // Expects Host to have run, since peer 1 must be initialised. It does not check the outcome: a
    // refusal arrives as an event, which the caller reads from heard. Peer 0 is local again before
    // delivery, so the caller carries on as the host.
    void Join(const MP::GUID& id, const string& password) {
        Loopback::SetLocalPeer(1);
        MP::LanJoinSession(id, password);
        Loopback::SetLocalPeer(0);
        Loopback::Deliver();
    }

    // Its address is given to Init on both peers, so it has to live as long as the library may
    // create options. As a member it is destroyed only after TearDown has reset the peers.
    Factory factory;
    Heard heard;
};

// Walks one game through its whole life in order: found, joined, kingdoms chosen, started, then
// played on loaded scenes. Each stage builds on the state left by the one before, so steps cannot
// be moved freely.
TEST_F(SessionTest, TwoPeersHostJoinChooseKingdomsChatStartAndPlayAlike) {
    Loopback::ePeerScenes peers(2);
    xRnd::synced.SetState(4242);
    const MP::GUID id = Host("pw");
    EXPECT_EQ(heard.Take(), (std::vector<string>{"0 7100035", "1 7100028"}));

    // The browsing peer sees the card with the password bit and without the password.
    Loopback::SetLocalPeer(1);
    const auto found = MP::GetFoundSessions();
    ASSERT_EQ(found.count(id), 1u);
    // The status is a set of bits, so the password bit is masked out and the test does not depend
    // on the others.
    EXPECT_EQ(found.at(id).status & MP::SESSION_PASSWORD, MP::SESSION_PASSWORD);
    EXPECT_EQ(found.at(id).card.password, "");
    EXPECT_EQ(found.at(id).card.name, "Evening game");
    EXPECT_EQ(found.at(id).players, 1);
    EXPECT_TRUE(MP::SessionHasPassword(id));
    ASSERT_NE(MP::Service::FindService(0), nullptr);
    EXPECT_NE(MP::Service::FindService(0)->FindSession(id), nullptr);
    EXPECT_NE(MP::Service::FindService(4), nullptr) << "the kingdom bot may play a peer's kingdom";

    // The refusal reaches only the asker, and nothing of the attempt stays behind: the same peer
    // can try again at once and becomes client 1.
    Join(id, "wrong");
    EXPECT_EQ(heard.Take(), (std::vector<string>{"1 7100052 Wrong password"}));
    Join(id, "pw");
    EXPECT_EQ(heard.Take(), (std::vector<string>{"0 7100029 Bob", "1 7100035", "1 7100028"}));

    Loopback::SetLocalPeer(1);
    EXPECT_EQ(MP::MySessionClientID(), 1u);
    EXPECT_EQ(MP::GetSessionClients().size(), 2u);
    MP::GameSessionCard clientCard;
    ASSERT_TRUE(MP::GetCurrentSessionCard(clientCard));
    // The password is withheld even from a client that has just joined with it.
    EXPECT_EQ(clientCard.password, "");

    // Kingdoms, chat (the sender hears its own line), readiness. A kingdom another player holds is
    // a line on the asker's console, no event: the asker stays in the room as it was.
    Loopback::SetLocalPeer(0);
    // The host asks first, so by the time peer 1 asks for Red it is held. The order of these calls
    // decides who gets the kingdom.
    MP::SelectKingdom("Red");
    Loopback::SetLocalPeer(1);
    MP::SelectKingdom("Red");  // taken
    MP::SelectKingdom("Blue");
    MP::ChatMessage("hello");
    MP::ClientReadyToStartGame();
    Loopback::SetLocalPeer(0);
    // The refusal is printed while messages are being delivered, so the capture has to start
    // before Deliver.
    xConsole::eCapture console;
    Loopback::Deliver();
    // Four of the five requests succeed and each is announced to both peers, peer 0 first, which
    // makes eight lines. The refused request for Red adds none.
    EXPECT_EQ(heard.Take(), (std::vector<string>{"0 7100034 0 Red", "1 7100034 0 Red", "0 7100034 1 Blue", "1 7100034 1 Blue",
                                                 "0 7100033 Bob: hello", "1 7100033 Bob: hello", "0 7100031 1", "1 7100031 1"}));
    EXPECT_EQ(console.Lines(), std::vector<string>{"The kingdom Red is taken"});
    EXPECT_EQ(Loopback::ClientKingdomOf(0), "Red");
    EXPECT_EQ(Loopback::ClientKingdomOf(1), "Blue");
    const std::vector<string>& log = Loopback::CallLog();
    // Guards the iterator arithmetic below, which steps back seven entries from the end. The log
    // holds calls, not results, so the failed join and the refused kingdom are in it like the
    // successful ones.
    ASSERT_GE(log.size(), 7u);
    EXPECT_EQ(std::vector<string>(log.end() - 7, log.end()),
              (std::vector<string>{"LanJoinSession(" + MP::GUIDToStr(id) + ")", "LanJoinSession(" + MP::GUIDToStr(id) + ")",
                                   "SelectKingdom(Red)", "SelectKingdom(Red)", "SelectKingdom(Blue)", "ChatMessage(hello)",
                                   "ClientReadyToStartGame()"}));
    for (const string& line : log) EXPECT_EQ(line.find("wrong"), string::npos) << "no password in the log: " << line;

    // The start: the options reach each peer through its own factory, one seed for both.
    Options options;
    // Both values differ from the defaults of 10000 and 20, so a peer whose options were created
    // but never loaded would fail the comparison further down.
    options.gold = 2500.0f;
    options.flags = 7;
    Loopback::SetLocalPeer(1);
    EXPECT_FALSE(MP::StartMultiplayerGame(&options));  // a client cannot start
    Loopback::SetLocalPeer(0);
    xRnd::synced.SetState(99);
    ASSERT_TRUE(MP::StartMultiplayerGame(&options));
    Loopback::Deliver();
    EXPECT_EQ(heard.Take(), (std::vector<string>{"0 7100036", "1 7100036", "0 7100082", "1 7100082", "1 7100028"}));
    for (int peer : {0, 1}) {
        Loopback::SetLocalPeer(peer);
        // The cast checks two things at once: that this peer has options at all, and that they
        // came from the test's factory. Either failure gives null.
        auto* loaded = dynamic_cast<Options*>(MP::CurrentGameOptions());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->gold, 2500.0f);
        EXPECT_EQ(loaded->flags, 7);
    }

    // The game: the same actions, in the same order, on both.
    Loopback::SetLocalPeer(0);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    // Actions are issued on quanta 0, 6, 12 up to 54, ten in all. Multiples of 12 belong to peer 0
    // and the rest to peer 1, five each, so both directions of the transport are used.
    const auto report = peers.Run(60, 16, [](int quant) {
        if (quant % 6 != 0) return;
        Loopback::SetLocalPeer(quant % 12 == 0 ? 0 : 1);
        TestSupport::Issue<Drift>(1 + quant % 3, quant);
    });
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    // Without this, equal counters could simply mean that no action ran and both stayed at zero.
    EXPECT_GT(peers.DrawCounter(0), 0u);
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
}

TEST_F(SessionTest, APeerChangingAnotherPeersTaxesIsRefusedOnEveryPeer) {
    Loopback::ePeerScenes peers(2);
    Join(Host(""), "");
    Loopback::SetLocalPeer(0);
    MP::SelectKingdom("Red");
    Loopback::SetLocalPeer(1);
    MP::SelectKingdom("Blue");
    Loopback::SetLocalPeer(0);
    // Options are not required: the game starts with a null pointer too.
    MP::StartMultiplayerGame(nullptr);
    Loopback::Deliver();

    xDebug::eCapture errors;
    Loopback::SetLocalPeer(1);
    Tax("Blue", 12);  // its own
    Tax("Red", 90);   // the host's
    peers.Quant(16);
    for (int peer : {0, 1}) {
        EXPECT_EQ(taxes[peer]["Blue"], 12) << peer;
        // Asks with count, because indexing the map would insert Red with a rate of 0 and make the
        // later absence check fail.
        EXPECT_EQ(taxes[peer].count("Red"), 0u) << peer;
        EXPECT_EQ(SetTax::senders[peer], 1u) << "stamped by the transport, alike on every peer";
    }
    EXPECT_NE(Joined(errors).find("client 1 does not control the kingdom \"Red\""), string::npos) << Joined(errors);
    // Bytes a peer sends cannot claim another sender: the transport stamps the peer they came from.
    Loopback::Receive("{action \"SetTax\" \"Red\" 5}", 1);
    peers.Quant(16);
    EXPECT_EQ(taxes[0].count("Red"), 0u);
    // The same bytes as before, now arriving from peer 0, which holds Red. They take effect on
    // both peers, which shows that the origin decided the earlier refusal and not the content.
    Loopback::Receive("{action \"SetTax\" \"Red\" 5}", 0);
    peers.Quant(16);
    EXPECT_EQ(taxes[0]["Red"], 5);
    EXPECT_EQ(taxes[1]["Red"], 5);
}

// Once the game runs, a peer keeps the kingdom the lobby gave it: a client's lobby requests change
// nothing, so it cannot take the host's kingdom and then act for it.
TEST_F(SessionTest, AfterTheStartNoLobbyRequestChangesAnything) {
    Loopback::ePeerScenes peers(2);
    Join(Host(""), "");
    Loopback::SetLocalPeer(0);
    MP::SelectKingdom("Red");
    Loopback::SetLocalPeer(1);
    MP::SelectKingdom("Blue");
    Loopback::SetLocalPeer(0);
    ASSERT_TRUE(MP::StartMultiplayerGame(nullptr));
    Loopback::Deliver();
    // Drops the events of the lobby and the start, so that the only line left to compare later is
    // the answer to the join.
    heard.Take();

    // A player's kingdom or ready request that crossed the start is taken and changes nothing: a
    // line on the host's console, no error, no answer, no cost to its sender. A join is turned away.
    for (const char* bytes : {"{kingdom \"Red\"}", "{kingdom \"Green\"}", "{kingdom \"Blue\"}", "{ready}"}) {
        // The requests cover a kingdom held by another player, one nobody holds, the sender's own,
        // and readiness, so none of these cases slips past the rule.
        SCOPED_TRACE(bytes);
        xDebug::eCapture errors;
        xConsole::eCapture console;
        // The arguments are the sending peer, the receiving peer and the bytes. True means the
        // message was well formed and handled, even if it changed nothing; malformed input gives
        // false.
        EXPECT_TRUE(Loopback::ReceiveFromPeer(1, 0, bytes));
        EXPECT_EQ(Joined(errors), "");
        EXPECT_EQ(console.Lines(), std::vector<string>{"peer 0 takes no lobby request of peer 1: the game has already started"});
    }
    EXPECT_TRUE(Loopback::ReceiveFromPeer(1, 0, "{join \"Eve\" \"\"}"));
    Loopback::Deliver();
    EXPECT_EQ(heard.Take(), (std::vector<string>{"1 7100052 The game has already started"})) << "only the join is answered";
    Loopback::SetLocalPeer(0);
    EXPECT_FALSE(MP::SetClientsTeam(1, 2)) << "teams are the lobby's too";
    for (int peer : {0, 1}) {
        Loopback::SetLocalPeer(peer);
        EXPECT_EQ(Loopback::ClientKingdomOf(0), "Red");
        EXPECT_EQ(Loopback::ClientKingdomOf(1), "Blue");
        ASSERT_NE(MP::GetSessionClient(1), nullptr);
        // The host started the game without peer 1 having reported ready, so a false here shows
        // that the late ready request had no effect.
        EXPECT_FALSE(MP::GetSessionClient(1)->Ready);
        EXPECT_EQ(MP::GetSessionClient(1)->Team, 0);
        EXPECT_EQ(MP::GetSessionClients().size(), 2u);
    }

    // Acting for the host's kingdom stays refused on every peer.
    xDebug::eCapture errors;
    Loopback::SetLocalPeer(1);
    // The forbidden action comes first and the permitted one second, within the same quant, which
    // shows that a refusal does not hold back the sender's next action.
    Tax("Red", 90);
    Tax("Blue", 5);
    peers.Quant(16);
    for (int peer : {0, 1}) {
        EXPECT_EQ(taxes[peer].count("Red"), 0u) << peer;
        EXPECT_EQ(taxes[peer]["Blue"], 5) << peer;
    }
    EXPECT_NE(Joined(errors).find("client 1 does not control the kingdom \"Red\""), string::npos) << Joined(errors);
}

// The lobby's rules: one name per player, only the mission's player kingdoms, and readiness that
// holds only for the kingdom and team it was given with.
TEST_F(SessionTest, TheLobbyRefusesTakenNamesForeignKingdomsAndStaleReadiness) {
    std::vector<string> asked;
    // Has to be installed before Host, since the kingdoms are read while the session is being
    // created. The names it returns are the complete list a player may choose from, compared
    // exactly and with regard to case.
    MP::SetMissionKingdomsReader([&](const string& location, std::vector<string>& kingdoms) {
        asked.push_back(location);
        kingdoms = {"Red", "Blue"};
        return true;
    });
    const MP::GUID id = Host("");
    EXPECT_EQ(asked, std::vector<string>{"single_missions/sample:sample"}) << "read once, when the session is made";
    heard.Take();

    // A name in the room, in any case, the host's own included.
    for (const char* name : {"Ann", "ann", "ANN"}) {
        SCOPED_TRACE(name);
        // The join is sent as raw bytes because LanJoinSession would use the name given to Init,
        // which is Bob. Unlike a malformed name, a taken one is a valid message, so the call
        // returns true and the asker gets an answer.
        EXPECT_TRUE(Loopback::ReceiveFromPeer(1, 0, string("{join \"") + name + "\" \"\"}"));
        Loopback::Deliver();
        EXPECT_EQ(heard.Take(), (std::vector<string>{string("1 7100052 A player named ") + name + " is in the session"}));
    }
    Loopback::SetLocalPeer(0);
    EXPECT_EQ(MP::GetSessionClients().size(), 1u);
    Join(id, "");
    heard.Take();
    Loopback::SetLocalPeer(0);
    ASSERT_EQ(MP::GetSessionClients().size(), 2u);

    // Kingdoms the mission does not offer: near misses, markup, paths. Each is a line on the
    // asker's console, no event; the asker stays in the room without a kingdom.
    for (const char* kingdom : {"Red ", "red", "<b>Red</b>", "../../x", "Green"}) {
        SCOPED_TRACE(kingdom);
        xConsole::eCapture console;
        // Sent as bytes again, so the host's own check is what refuses the name.
        EXPECT_TRUE(Loopback::ReceiveFromPeer(1, 0, string("{kingdom \"") + kingdom + "\"}"));
        Loopback::Deliver();
        EXPECT_EQ(console.Lines(), std::vector<string>{string("The mission has no kingdom \"") + kingdom + "\" for a player"});
        EXPECT_TRUE(heard.Take().empty());
    }
    Loopback::SetLocalPeer(0);
    // An empty string means that the client holds no kingdom.
    EXPECT_EQ(Loopback::ClientKingdomOf(1), "");
    EXPECT_EQ(MP::GetSessionClients().size(), 2u);

    // Readiness is cleared by a change of kingdom or of team, not by the same choice again.
    const auto ready = [] {
        // Reads the host's record of the client, since that is where a change of kingdom or team
        // clears readiness. It relies on client 1 being in the session, as asserted above.
        Loopback::SetLocalPeer(0);
        return MP::GetSessionClient(1)->Ready;
    };
    // Makes one call as peer 1 and delivers it, so the host has dealt with it before the next
    // check. Peer 1 stays local afterwards, which is why steps that only the host may take switch
    // back to peer 0 first.
    const auto bob = [](auto call) {
        Loopback::SetLocalPeer(1);
        call();
        Loopback::Deliver();
    };
    bob([] { MP::SelectKingdom("Blue"); });
    bob([] { MP::ClientReadyToStartGame(); });
    EXPECT_TRUE(ready());
    bob([] { MP::SelectKingdom("Blue"); });
    EXPECT_TRUE(ready()) << "the same kingdom again";
    bob([] { MP::SelectKingdom("Red"); });
    EXPECT_FALSE(ready()) << "another kingdom";
    EXPECT_EQ(Loopback::ClientKingdomOf(1), "Red");
    bob([] { MP::ClientReadyToStartGame(); });
    Loopback::SetLocalPeer(0);
    EXPECT_TRUE(MP::SetClientsTeam(1, 2));
    EXPECT_FALSE(ready()) << "another team";
    bob([] { MP::ClientReadyToStartGame(); });
    Loopback::SetLocalPeer(0);
    EXPECT_TRUE(MP::SetClientsTeam(1, 2));
    EXPECT_TRUE(ready()) << "the same team again";
    // A kingdom another player holds leaves the asker's kingdom and readiness as they were.
    Loopback::SetLocalPeer(0);
    // Blue is free again because peer 1 gave it up when it moved to Red. Once the host has it, the
    // next request from peer 1 must be refused, and its readiness from the step before must
    // survive.
    MP::SelectKingdom("Blue");
    Loopback::Deliver();
    bob([] { MP::SelectKingdom("Blue"); });
    EXPECT_TRUE(ready()) << "a kingdom another player holds";
    EXPECT_EQ(Loopback::ClientKingdomOf(1), "Red");
    EXPECT_EQ(Loopback::ClientKingdomOf(0), "Blue");
}

// A mission whose kingdoms cannot be read offers none: every kingdom is refused.
TEST_F(SessionTest, AMissionWithoutReadableKingdomsOffersNone) {
    // The reader fills in Red and still reports failure, which shows that the return value
    // decides: a list from a failed read is not used.
    MP::SetMissionKingdomsReader([](const string&, std::vector<string>& kingdoms) {
        kingdoms = {"Red"};
        return false;
    });
    xDebug::eCapture errors;
    Host("");
    EXPECT_NE(Joined(errors).find("the kingdoms of the mission \"single_missions/sample:sample\" were not read"), string::npos)
        << Joined(errors);
    // The host is bound by the list of kingdoms just as its clients are.
    Loopback::SetLocalPeer(0);
    MP::SelectKingdom("Red");
    EXPECT_EQ(Loopback::ClientKingdomOf(0), "");
}

TEST_F(SessionTest, SinglePlayLetsEveryActionThrough) {
    // No session is hosted here, so nobody holds Red, and still the action is carried out: kingdom
    // ownership restricts actions only in a multiplayer game. MP::Update is what executes it, as
    // peer 0.
    Tax("Red", 3);
    MP::Update(16, 16);
    EXPECT_EQ(taxes[0]["Red"], 3);
}

TEST_F(SessionTest, OnlineLoginWithThePlaceholderKeyAndTheCallLog) {
    Loopback::SetLocalPeer(0);
    MP::Init("Ann", eCRC(), "@/user_content/", "uc", "1.0.p:en", &factory);
    // The first login is refused for its key, the second succeeds with the key that the loopback
    // service expects. Apart from the key the calls are the same, so nothing else can explain the
    // difference.
    EXPECT_FALSE(MP::InitGameSpy("Tarvane2PC", "abcdef", 1, "ann@example.org", "secret", 1, {"a", "b", "c"}, 3));
    EXPECT_TRUE(MP::InitGameSpy("Tarvane2PC", Loopback::PLACEHOLDER_ONLINE_KEY, 1, "ann@example.org", "secret", 1,
                                {"a", "b", "c"}, 3));
    // Sets what the service will answer, so it must come before the request for the statistics.
    Loopback::SetStats(0, {{"wins", 2, 5, 0, ""}});
    MP::GameSpyGetMyStats("PlayerStats_v1", {"wins"}, 16);
    MP::GameSpyCreateAtlasReport(2, 2);
    MP::GameSpyAtlasReportKey(3, int32_t(7));
    EXPECT_TRUE(MP::GameSpySubmitAtlasReport());
    Loopback::Deliver();
    EXPECT_EQ(heard.Take(), (std::vector<string>{"0 7100052 The online service refused the game key", "0 7100084", "0 7100133"}));
    // Both logins look the same in the log, because key and password are replaced by fixed words
    // before they are written. The list is compared as a whole, so SetStats, which belongs to the
    // harness, must not appear in it.
    const std::vector<string> expected{
        "Init(Ann, 00000000, @/user_content/, uc, 1.0.p:en)",
        "InitGameSpy(Tarvane2PC, <key>, 1, ann@example.org, <password>, 1, [a b c], 3)",
        "InitGameSpy(Tarvane2PC, <key>, 1, ann@example.org, <password>, 1, [a b c], 3)",
        "GameSpyGetMyStats(PlayerStats_v1, 1 keys, 16)",
        "GameSpyCreateAtlasReport(2, 2)",
        "GameSpyAtlasReportKey(3, int32 7)",
        "GameSpySubmitAtlasReport()"};
    EXPECT_EQ(Loopback::CallLog(), expected);
    for (const string& line : Loopback::CallLog()) EXPECT_EQ(line.find("secret"), string::npos);
}

TEST_F(SessionTest, HostLeavingEndsTheSessionAndDisconnectTellsTheClient) {
    Join(Host(""), "");
    heard.Take();
    Loopback::SetLocalPeer(0);
    MP::DisconnectClient(1);
    Loopback::Deliver();
    EXPECT_EQ(heard.Take(), (std::vector<string>{"1 7100052 Disconnected by the host", "0 7100030 1", "1 7100028"}));
    Loopback::SetLocalPeer(1);
    // The removed client loses its id, while the session itself goes on: the host still has a
    // current card, and its id lets the same peer join again below.
    EXPECT_EQ(MP::MySessionClientID(), MP::NO_CLIENT);
    MP::GameSessionCard card;
    Loopback::SetLocalPeer(0);
    ASSERT_TRUE(MP::GetCurrentSessionCard(card));
    Join(card.id, "");
    heard.Take();
    Loopback::SetLocalPeer(0);
    MP::LeaveSession();
    Loopback::Deliver();
    EXPECT_EQ(heard.Take(), (std::vector<string>{"1 7100066", "1 7100028"}));
}

// Malformed input from a peer is refused there with the reason; nothing of it is used.
TEST_F(SessionTest, MalformedPeerInputIsRefusedWithAClearError) {
    const MP::GUID id = Host("");
    heard.Take();
    struct eCase {
        const char* bytes;
        const char* reason;
    };
    const string longName(40, 'x');
    // Each entry breaks one rule, and the reason is a fragment of the message expected for it. In
    // the name with a control character, \x01b is a single character, 0x1B, because a hex escape
    // takes in every hex digit that follows. In the last card 2 is the maximum of players and 5
    // the number present.
    const std::vector<eCase> cases{
        {"{join \"\" \"\"}", "player name is empty"},
        {"{chat \"hi\"}", "the sender is not in the session"},
        {"{join \"a\x01b\" \"\"}", "player name holds a control character"},
        {"{join \"Eve\"}", "<peer message>"},
        {"{teleport}", "unknown message \"teleport\""},
        {"{card \"nope\" \"n\" \"\" \"a:b\" 2 \"v\" 0 1 0}", "is no GUID"},
        {"{card \"00000009-0000-0000-0000-000000000000\" \"n\" \"\" \"../../etc:passwd\" 2 \"v\" 0 1 0}", "leaves the repository"},
        {"{card \"00000009-0000-0000-0000-000000000000\" \"n\" \"\" \"/abs:x\" 2 \"v\" 0 1 0}", "leaves the repository"},
        {"{card \"00000009-0000-0000-0000-000000000000\" \"n\" \"\" \"maps:a/b\" 2 \"v\" 0 1 0}", "names no mission"},
        {"{card \"00000009-0000-0000-0000-000000000000\" \"n\" \"\" \"m:x\" 99 \"v\" 0 1 0}", "maximum of players 99"},
        {"{card \"00000009-0000-0000-0000-000000000000\" \"n\" \"\" \"m:x\" 2 \"v\" 0 5 0}", "5 players in a session of 2"},
    };
    for (const eCase& c : cases) {
        // A fresh capture for each case, so a reason reported for an earlier one cannot satisfy
        // the current check.
        xDebug::eCapture errors;
        EXPECT_FALSE(Loopback::ReceiveFromPeer(1, 0, c.bytes)) << c.bytes;
        EXPECT_NE(Joined(errors).find(c.reason), string::npos) << c.bytes << " -> " << Joined(errors);
    }
    EXPECT_FALSE(Loopback::ReceiveFromPeer(1, 0, "{join \"" + longName + "\" \"\"}"));
    Loopback::Deliver();
    // Malformed messages get no answer, not even the joins, whereas a well-formed join that is
    // turned down is answered with an event.
    EXPECT_TRUE(heard.Take().empty());
    Loopback::SetLocalPeer(0);
    EXPECT_EQ(MP::GetSessionClients().size(), 1u);
    Loopback::SetLocalPeer(1);
    EXPECT_EQ(MP::GetFoundSessions().size(), 1u);
    EXPECT_EQ(MP::GetFoundSessions().count(id), 1u);

    // A card that carries a password anyway is listed without it.
    EXPECT_TRUE(Loopback::ReceiveFromPeer(
        0, 1, "{card \"00000009-0000-0000-0000-000000000000\" \"n\" \"secret\" \"m:x\" 2 \"v\" 0 1 256}"));
    Loopback::SetLocalPeer(1);
    // The card's id differs from that of the hosted session, so it becomes a second entry and does
    // not replace the first.
    ASSERT_EQ(MP::GetFoundSessions().size(), 2u);
    for (const auto& [key, found] : MP::GetFoundSessions()) EXPECT_EQ(found.card.password, "");
}

TEST_F(SessionTest, TeamsPauseAndTheWaitForEveryPeer) {
    Join(Host(""), "");
    heard.Take();
    Loopback::SetLocalPeer(0);
    // Adds a client with no peer behind it. The host is client 0 and Bob client 1, so the next id
    // is 2.
    const uint32_t bot = Loopback::ScriptClient("Bot", 2);
    EXPECT_EQ(bot, 2u);
    // Team 3 is accepted for a client in the session. Team 0, which a client has until one is set,
    // cannot be assigned, and client 9 does not exist.
    EXPECT_TRUE(MP::SetClientsTeam(1, 3));
    EXPECT_FALSE(MP::SetClientsTeam(1, 0));
    EXPECT_FALSE(MP::SetClientsTeam(9, 1));
    ASSERT_NE(MP::GetSessionClient(1), nullptr);
    EXPECT_EQ(MP::GetSessionClient(1)->Team, 3);
    // 0x1001 is 4097 in decimal, the same handle that the transfer event for this client carries
    // in the test of scripted replies.
    EXPECT_EQ(MP::GetSessionClient(0x1001)->Name, "Bob") << "found by its network handle too";
    Loopback::SetLocalPeer(1);
    EXPECT_FALSE(MP::SetClientsTeam(1, 2)) << "only the host sets teams";
    MP::PauseGame(true);
    EXPECT_FALSE(MP::GamePaused()) << "only the host pauses";

    Loopback::SetLocalPeer(0);
    MP::PauseGame(true);
    for (int peer : {0, 1}) {
        Loopback::SetLocalPeer(peer);
        // Update returns the time the game may advance by. During a pause that is 0 of the 16
        // passed in, and after the pause it is the full 16 again.
        EXPECT_EQ(MP::Update(16, 16), 0) << "held on every peer";
    }
    Loopback::SetLocalPeer(0);
    MP::PauseGame(false);
    EXPECT_EQ(MP::Update(16, 16), 16);

    // The wait ends only when the host and the joined client have both asked for it. The scripted
    // client has no peer that could ask, and it does not hold the others up.
    MP::LanWaitClientsServer();
    Loopback::Deliver();
    EXPECT_TRUE(heard.Take().empty()) << "the client is not waiting yet";
    Loopback::SetLocalPeer(1);
    MP::LanWaitClientsClient();
    Loopback::Deliver();
    EXPECT_EQ(heard.Take(), (std::vector<string>{"0 7100082", "1 7100082"}));
}

TEST_F(SessionTest, ScriptedRepliesReachTheirPeer) {
    Join(Host(""), "");
    heard.Take();
    const MP::GUID transfer = Loopback::StartTransfer(0, 1);
    Loopback::TransferProgress(transfer, 40);
    // Progress above 100 is cut to 100, which also finishes the transfer. Both peers therefore
    // hear 40 once and 100 once, and the later 50 produces no event.
    Loopback::TransferProgress(transfer, 140);
    Loopback::TransferProgress(transfer, 50);  // done already: nothing
    Loopback::Lag(1, true, 0);
    Loopback::LobbyPlayer(0, "Zed", true);
    Loopback::PlayerStats(0, "Zed", {{"wins", 2, 3, 0, ""}});
    Loopback::LoseServer(1);
    Loopback::ScriptReply(1, MP::EV_WAIT_USERS);
    MP::FoundSession other;
    other.card.id[0] = 77;
    other.card.name = "Far away";
    other.card.location = "single_missions/sample:sample";
    other.card.maxPlayers = 2;
    other.card.version = "0.9";
    EXPECT_TRUE(Loopback::ScriptFoundSession(1, other));
    // A scripted session passes the same location check as a card sent by a peer, so a path that
    // climbs out of the repository is refused.
    other.card.location = "../x:y";
    EXPECT_FALSE(Loopback::ScriptFoundSession(1, other));
    std::vector<string> replies;
    // Created after the replies were scripted and before Deliver. It still receives them, because
    // scripted replies wait in a queue until they are delivered. It keeps a reference to the
    // vector, so the vector is declared first and outlives it.
    struct Payloads : eEventable {
        explicit Payloads(std::vector<string>& out) : lines(out) {
            for (int id : {MP::EV_TRANSFER_STARTED, MP::EV_TRANSFER_PROGRESS, MP::EV_LAG, MP::EV_LOBBY_PLAYER_ENTERED,
                           MP::EV_PLAYER_STATS})
                SetHandler(id, true);
        }
        void HandleEvent(const eEvent& e) override {
            string line = std::to_string(e.Id());
            if (auto* t = e.DataAs<MP::TransferEventData>()) line += " " + std::to_string(t->networkHandle) + " " + std::to_string(t->percent);
            if (auto* l = e.DataAs<MP::LagEventData>()) line += " " + std::to_string(l->lag) + " " + std::to_string(l->clientId);
            if (auto* p = e.DataAs<MP::PlayerNameEventData>()) line += " " + p->name;
            // Needs at least one record, as at(0) throws on an empty list; the scripted statistics
            // carry exactly one, "wins".
            if (auto* st = e.DataAs<MP::StatsEventData>()) line += " " + st->player + " " + st->records.at(0).key;
            lines.push_back(line);
        }
        std::vector<string>& lines;
    } payloads(replies);
    Loopback::Deliver();
    EXPECT_EQ(heard.Take(), (std::vector<string>{"0 7100090", "0 7100103", "1 7100103", "0 7100103", "1 7100103",
                                                 "1 7100131", "1 7100080", "0 7100039", "0 7100141", "1 7100066",
                                                 "1 7100037", "1 7100028"}));
    // Eight of the twelve events above belong to the five ids this receiver listens for. They
    // arrive in the same order, here with their payloads.
    EXPECT_EQ(replies, (std::vector<string>{"7100090 4097 0", "7100103 0 40", "7100103 0 40", "7100103 0 100",
                                            "7100103 0 100", "7100080 1 0", "7100039 Zed", "7100141 Zed wins"}));
    Loopback::SetLocalPeer(1);
    MP::GUID far{};
    far[0] = 77;
    ASSERT_EQ(MP::GetFoundSessions().count(far), 1u);
    // The card says version 0.9 while the peer was initialised with another, so the session is
    // listed but marked as differing.
    EXPECT_EQ(MP::GetFoundSessions().at(far).status & MP::SESSION_VERSION_DIFFERS, MP::SESSION_VERSION_DIFFERS);
}

TEST_F(SessionTest, OnlineSessionsAreFoundInTheOnlineLobbyOnly) {
    Loopback::SetPeers(2);
    for (int peer : {0, 1}) {
        Loopback::SetLocalPeer(peer);
        MP::Init(peer ? "Bob" : "Ann", eCRC(), "@/user_content/", "uc", "1.0.p:en", nullptr);
    }
    Loopback::SetLocalPeer(0);
    ASSERT_TRUE(MP::GameSpyCreateSession(Card("")));
    Loopback::SetLocalPeer(1);
    // The session was created through the online service, so browsing the LAN finds nothing until
    // the online lobby is switched on as well.
    MP::LanActivateLobbyServices(true);
    EXPECT_TRUE(MP::GetFoundSessions().empty());
    MP::GameSpyActivateLobbyServices(true);
    EXPECT_EQ(MP::GetFoundSessions().size(), 1u);
    MP::GameSessionCard bad = Card("");
    bad.maxPlayers = 0;
    Loopback::SetLocalPeer(0);
    EXPECT_FALSE(MP::LanCreateSession(bad));
    Loopback::Deliver();
    // Only the last event matters here, as the earlier ones come from creating and listing the
    // online session. The refusal names the offending value and the permitted range.
    EXPECT_EQ(heard.Take().back(), "0 7100052 The session cannot be created: maximum of players 0 outside 1..16");
}

TEST(SessionGuid, TextRoundTripAndRefusals) {
    MP::GUID g{};
    // Multiples of 17 give the bytes 00, 11, 22 up to ff, since 15 times 17 is 255. Each byte
    // shows as a doubled digit, so its position in the text can be read off directly.
    for (int i = 0; i < 16; ++i) g[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 17);
    const string text = MP::GUIDToStr(g);
    // The first three groups are written with their bytes reversed, so 00 11 22 33 becomes
    // 33221100 and 44 55 becomes 5544. The last eight bytes keep their order.
    EXPECT_EQ(text, "33221100-5544-7766-8899-aabbccddeeff");
    MP::GUID back{};
    ASSERT_TRUE(MP::StrToGUID(text, back));
    EXPECT_EQ(back, g);
    // The refused texts are an empty one, one that is a digit short, one with a wrong separator,
    // and one with a letter that is not a hex digit.
    for (const char* bad : {"", "33221100-5544-7766-8899-aabbccddeef", "33221100x5544-7766-8899-aabbccddeeff",
                            "3322110g-5544-7766-8899-aabbccddeeff"})
        EXPECT_FALSE(MP::StrToGUID(bad, back)) << bad;
}

}  // namespace
