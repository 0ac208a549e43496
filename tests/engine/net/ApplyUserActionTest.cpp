// User actions: written at once, executed on every loopback peer at the next update, rebuilt from
// their written form by name; the issuing constructor runs on the issuer only.
#include "engine/net/ApplyUserAction.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/UserActionFactory.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

struct eExecution {
    int peer;
    string kingdom;
    float amount;
    unsigned long client;
    uint32_t draw;
};

// A command carrying a kingdom, an amount and a client id (an unsigned long: 32 bits on the wire).
class GrantGold : public Game::UserAction {
public:
    static inline std::vector<int> issuedOn;  // peers where the issuing constructor ran
    static inline std::vector<int> builtOn;   // peers where the default constructor ran
    static inline std::vector<eExecution> executed;

    GrantGold() { builtOn.push_back(Loopback::CurrentPeer()); }
    GrantGold(string kingdom, float amount, unsigned long client)
        : m_kingdom(std::move(kingdom)), m_amount(amount), m_client(client) {
        issuedOn.push_back(Loopback::CurrentPeer());
    }

    void Save(xIo::xSdl::eWriter& w) override { w << m_kingdom << m_amount << m_client; }
    void Load(xIo::xSdl::eReader& r) override { r >> m_kingdom >> m_amount >> m_client; }
    void Execute() override {
        // A shared draw: every peer's synchronised generator must stay in step.
        executed.push_back({Loopback::CurrentPeer(), m_kingdom, m_amount, m_client, xRnd::synced.Next()});
    }
    string ClassName() const override { return "GrantGoldUserAction"; }

    string m_kingdom;
    float m_amount = 0.0f;
    unsigned long m_client = 0;
};

// Issues an action as the game does: built on the stack, applied, destroyed.
void Issue(const string& kingdom, float amount, unsigned long client) {
    GrantGold action(kingdom, amount, client);
    Game::ApplyUserAction(action);
}

// An action whose class was never registered.
class Unregistered : public Game::UserAction {
public:
    void Execute() override { ++runs; }
    string GetName() const override { return "UnregisteredUserAction"; }
    static inline int runs = 0;
};

class ApplyUserActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loopback::Reset();
        xRnd::Reset();
        GrantGold::issuedOn.clear();
        GrantGold::builtOn.clear();
        GrantGold::executed.clear();
        Unregistered::runs = 0;
        Game::RegisterUserAction<GrantGold>("GrantGoldUserAction", "class GrantGold");
    }
    void TearDown() override {
        Game::UnregisterUserAction("GrantGoldUserAction");
        Loopback::Reset();
        xRnd::Reset();
    }
};

TEST_F(ApplyUserActionTest, WrittenAtOnceAndExecutedOnEveryPeerAtTheNextUpdate) {
    xRnd::synced.SetState(12345);
    Loopback::SetPeers(3);
    std::vector<int> switches;
    Loopback::SetPeerSwitch([&](int peer) { switches.push_back(peer); });
    Loopback::SetLocalPeer(1);
    {
        GrantGold action("k1", 2.5f, 4000000000ul);
        Game::ApplyUserAction(action);
        action.m_kingdom = "changed after the call";  // the written form counts, not the object
    }
    ASSERT_EQ(Loopback::Wire().size(), 1u);
    EXPECT_EQ(Loopback::Wire()[0], "{action \"GrantGoldUserAction\" \"k1\" 2.5 4000000000}\n");
    EXPECT_TRUE(GrantGold::executed.empty());  // not before the update

    EXPECT_EQ(Game::Multiplayer::Update(16, 16), 16);

    ASSERT_EQ(GrantGold::executed.size(), 3u);
    for (int peer = 0; peer < 3; ++peer) {
        const eExecution& e = GrantGold::executed[static_cast<std::size_t>(peer)];
        EXPECT_EQ(e.peer, peer);
        EXPECT_EQ(e.kingdom, "k1");
        EXPECT_EQ(e.amount, 2.5f);
        EXPECT_EQ(e.client, 4000000000ul);
        EXPECT_EQ(e.draw, GrantGold::executed[0].draw) << "peer " << peer << " left lock-step";
    }
    EXPECT_EQ(GrantGold::issuedOn, (std::vector<int>{1}));
    EXPECT_EQ(GrantGold::builtOn, (std::vector<int>{0, 1, 2}));  // every peer rebuilt it, the issuer too
    EXPECT_EQ(Loopback::CurrentPeer(), 1);                       // the local peer again
    EXPECT_EQ(switches, (std::vector<int>{1, 0, 1, 2, 1}));

    // Nothing is executed twice.
    Game::Multiplayer::Update(16, 16);
    EXPECT_EQ(GrantGold::executed.size(), 3u);
}

TEST_F(ApplyUserActionTest, ActionsRunInIssueOrderOnEveryPeerAndPeersKeepTheirOwnGenerators) {
    xRnd::synced.SetState(777);
    Loopback::SetPeers(2);
    Loopback::SetLocalPeer(1);
    Issue("second-peer", 1.0f, 1);
    Loopback::SetLocalPeer(0);
    xRnd::synced.Next();  // the local peer's own draw, outside any action: breaks its lock-step
    Issue("first-peer", 2.0f, 0);
    Game::Multiplayer::Update(10, 10);

    ASSERT_EQ(GrantGold::executed.size(), 4u);
    std::vector<std::pair<int, string>> order;
    for (const eExecution& e : GrantGold::executed) order.emplace_back(e.peer, e.kingdom);
    EXPECT_EQ(order, (std::vector<std::pair<int, string>>{
                         {0, "second-peer"}, {0, "first-peer"}, {1, "second-peer"}, {1, "first-peer"}}));
    // Peer 0 drew once more than peer 1, so their generators differ: each has its own.
    EXPECT_NE(GrantGold::executed[0].draw, GrantGold::executed[2].draw);
}

TEST_F(ApplyUserActionTest, SinglePlayExecutesEveryFrameAndMultiplayerFollowsTheGrant) {
    EXPECT_FALSE(Game::Multiplayer::Initialized());
    Issue("k", 1.0f, 0);
    EXPECT_EQ(Game::Multiplayer::Update(0, 0), 0);  // paused: still executed
    EXPECT_EQ(GrantGold::executed.size(), 1u);

    eCRC crc;
    crc.Calculate("abc", 3);
    EXPECT_TRUE(Game::Multiplayer::Init("Tarvane2", crc, "@/user_content/", "/profile/user_content", "1.0.p:en", nullptr));
    EXPECT_TRUE(Game::Multiplayer::Initialized());
    Loopback::SetGrant(0);
    Issue("k", 1.0f, 0);
    EXPECT_EQ(Game::Multiplayer::Update(16, 16), 0);  // held: the agreed step is not reached
    EXPECT_EQ(GrantGold::executed.size(), 1u);
    Loopback::SetGrant(20);
    EXPECT_EQ(Game::Multiplayer::Update(16, 16), 20);
    EXPECT_EQ(GrantGold::executed.size(), 2u);
    Game::Multiplayer::Done();
    EXPECT_FALSE(Game::Multiplayer::Initialized());
    EXPECT_EQ(Loopback::CallLog(),
              (std::vector<string>{"ApplyUserAction(GrantGoldUserAction)",
                                   "Init(Tarvane2, " + crc.ToString() + ", @/user_content/, /profile/user_content, 1.0.p:en)",
                                   "ApplyUserAction(GrantGoldUserAction)", "Done()"}));
}

TEST_F(ApplyUserActionTest, AnUnregisteredClassIsRefusedWithAnError) {
    xDebug::eCapture capture;
    Unregistered action;
    Game::ApplyUserAction(action);
    Game::ApplyUserAction(static_cast<Game::UserAction*>(nullptr));
    Game::Multiplayer::Update(16, 16);
    EXPECT_EQ(Unregistered::runs, 0);
    EXPECT_TRUE(Loopback::Wire().empty());
    ASSERT_EQ(capture.Errors().size(), 2u);
    EXPECT_EQ(capture.Errors()[0].text, "user action \"UnregisteredUserAction\" is not registered: refused");
}

TEST_F(ApplyUserActionTest, BadWrittenActionsAreDroppedOnEveryPeerAndTheRestRuns) {
    Loopback::SetPeers(2);
    const struct {
        const char* bytes;
        const char* error;
    } cases[] = {
        {"{action \"UnregisteredUserAction\" 1}", "dropped a user action: user action \"UnregisteredUserAction\" is not registered"},
        {"{action \"GrantGoldUserAction\" \"k\" \"much\" 1}", "float expected"},
        {"{action \"GrantGoldUserAction\" \"k\" 1.0 1 2}", "left fields unread"},
        {"{action \"GrantGoldUserAction\" \"k\" 1.0}", "expected"},
        {"{action \"GrantGoldUserAction\" \"k\" 1.0 4294967296}", "<user action>"},
        {"{order \"GrantGoldUserAction\"}", "a user action block expected"},
        {"{{{", "<user action>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        GrantGold::executed.clear();
        xDebug::eCapture capture;
        Loopback::Receive(c.bytes);
        Issue("after", 1.0f, 5);
        Game::Multiplayer::Update(16, 16);
        ASSERT_EQ(capture.Errors().size(), 1u);  // once, not once per peer
        EXPECT_NE(capture.Errors()[0].text.find(c.error), string::npos) << capture.Errors()[0].text;
        ASSERT_EQ(GrantGold::executed.size(), 2u);
        EXPECT_EQ(GrantGold::executed[0].kingdom, "after");
    }
}

TEST_F(ApplyUserActionTest, AFieldThatCannotBeWrittenRefusesTheAction) {
    if (sizeof(unsigned long) <= 4) GTEST_SKIP() << "unsigned long holds 32 bits here";
    xDebug::eCapture capture;
    Issue("k", 1.0f, 0x100000000ul);
    Game::Multiplayer::Update(16, 16);
    EXPECT_TRUE(GrantGold::executed.empty());
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].text.find("could not be written"), string::npos);
}

}  // namespace
