// The party commands between two loopback peers of the sample's party mission (the tavern 1 of
// k1 and its heroes 2 and 3), peer 0 playing k1 and peer 1 k2: a random fill sent by
// k2's peer and one over an empty pool change nothing on both; k1's random fill gives both peers
// the same party and draw counters; a second add of one hero is refused with its warning; the
// approval takes exactly the cost and forms the party on both; with three places taken a random
// fill from a pool of two adds one hero, the same on both. The wire forms read back alike.
#include "Game/gui/interface/windows/frames/PartyUserActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/gui/interface/ui_controls/PartyControl.h"
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/pather/Profile.h"
#include "engine/pather/RegisterPather.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/EntityUserAction.h"
#include "support/SdlRoundTrip.h"
#include "support/TempFolder.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using Game::Ui::PartyControl;

// TearDown unregisters by this list. A command left out would stay registered, and the next SetUp
// would register it a second time, which the last test shows to throw.
const char* const kPartyActionNames[] = {"GatherPartyUserAction",       "ApprovePartyUserAction", "AddPartyMemberUserAction",
                                         "RemovePartyMemberUserAction", "ClearPartyUserAction",   "RandomFillPartyUserAction",
                                         "DisbandPartyUserAction"};

// Entity id of the tavern in the sample mission. The same number serves for finding the entity and
// for addressing the commands.
constexpr unsigned short TAVERN = 1;

// Registers the party commands anew for each test and starts the synced generator from a fixed
// state. The helpers Builder, Picks and Gold read whichever scene is current, so the two-peer
// tests call them inside peers.With to get one peer's state.
class PartyUserActionsTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        KingdomsTest::MissionFixture::SetUp();
        // The profile list is shared by the process, so it is emptied before the pather registers
        // its own and again in TearDown.
        xPather::eProfiles::Get().Reset();
        xPather::RegisterPather();
        Game::Ui::RegisterPartyUserActions();
        xRnd::Reset();
        // A random fill draws from the synced generator. With a fixed state the same hero is drawn
        // on every run, and a failure can be repeated.
        xRnd::synced.SetState(20261214);
    }
    void TearDown() override {
        // Peer 1 is closed first, so the loop ends with peer 0 as the local one. The Initialized
        // test covers the tests that start no multiplayer game and those that fail before Init.
        for (int peer : {1, 0}) {
            Loopback::SetLocalPeer(peer);
            if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        }
        for (const char* name : kPartyActionNames) Game::UnregisterUserAction(name);
        xRnd::Reset();
        xPather::eProfiles::Get().Reset();
        // The base fixture goes down last, the reverse of SetUp.
        KingdomsTest::MissionFixture::TearDown();
    }
    static xEntity::eEntity* Tavern() { return TestSupport::FindEntity(TAVERN); }
    // Looked up afresh on each call and not kept, since each peer has a tavern of its own. The
    // result is null when the current scene has no such entity.
    static Game::AI::PartsBuilder* Builder() { return Tavern() ? Game::FindExtender<Game::AI::PartsBuilder>(Tavern()) : nullptr; }
    // The ranks of the occupied slots, in slot order, with the members' ids.
    static std::vector<std::pair<int, int>> Picks() {
        std::vector<std::pair<int, int>> picks;
        const Game::AI::PartsBuilder* builder = Builder();
        // The builder is tested in the loop condition, so a missing tavern yields an empty list
        // just as a party without picks does.
        for (int i = 0; builder && i < Game::AI::PartyData::SLOTS; ++i) {
            const Game::AI::PartyMember& slot = builder->Data().Slot(i);
            // Pairs are (rank, id): hero 2 added first and hero 3 second give {0, 2}, {1, 3}.
            if (slot.IsOccupied()) picks.emplace_back(slot.rank, slot.Owner()->Id().Value());
        }
        return picks;
    }
    // The kingdom is used without a null check, so a mission with k1 must be loaded.
    static float Gold() { return Kingdoms().FindKingdomByName("k1")->Get(Game::TreasureKeeper::MONEY); }
    // Both peers load the party mission in game mode and play a multiplayer game (so both check
    // the senders), peer 0 as k1 and peer 1 as k2; the rank counters start afresh.
    static bool StartTwoPeers(Loopback::ePeerScenes& peers) {
        if (!peers.Load(xScene::eLocation("single_missions/sample:party"))) return false;
        // These set the kingdom each peer speaks for. They are what makes a command from peer 1
        // about k1's tavern a foreign one.
        Loopback::SetClientKingdom(0, "k1");
        Loopback::SetClientKingdom(1, "k2");
        for (int peer = 0; peer < 2; ++peer) {
            peers.Scene(peer)->GameMode(true);
            // The counter has to be reset under each peer, as ranks given on one must match those
            // on the other.
            peers.With(peer, [] { PartyControl::ResetRankCounter(); });
        }
        for (int peer = 0; peer < 2; ++peer) {
            Loopback::SetLocalPeer(peer);
            // Init acts on the local peer, so it is called once for each after switching. All
            // arguments are the same on both.
            Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
        }
        // The tests expect peer 0 to be local on return, as IssueFrom also leaves it.
        Loopback::SetLocalPeer(0);
        return true;
    }
    // Another hero of k1 beside the tavern, answering its call; its id.
    static int SpawnCalledHero(const Vec3& at) {
        xEntity::eEntity* hero = xEntity::eSpawn(xEntity::xRaw::eId("hero_mind")).World(&xScene::eScene::the->World()).Position(at).Entity();
        // A failed spawn gives -1, which the caller's check for an id above 3 catches.
        if (!hero) return -1;
        // The hero is made k1's before it joins the pool, so it enters as a hero of the tavern's
        // own kingdom.
        Game::EntityNationality::Find(hero)->SetFatherland(Game::KingdomDescriptor(eTag("k1"), true));
        Builder()->AddHero(hero);
        return hero->Id().Value();
    }
    template <class Action, class... Args>
    static void IssueFrom(int peer, Args... args) {
        // The command goes out in the name of the local peer, so switching is what chooses the
        // sender. Peer 0 is restored afterwards for the code that follows.
        Loopback::SetLocalPeer(peer);
        Action action(args...);
        Game::ApplyUserAction(action);
        Loopback::SetLocalPeer(0);
    }
};

// One callback drives the whole scenario by quant number. Each result is read a quant or more
// after its command was issued, before the next command can change it: the foreign fill of quant 4
// is read at quant 6.
TEST_F(PartyUserActionsTest, TwoPeersGatherFillAndApproveAlikeAndRefuseAnotherKingdomsCommands) {
    ASSERT_TRUE(MountSample());
    TestSupport::ScopedProfileFolder profile;
    Loopback::SetLocalPeer(0);
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(StartTwoPeers(peers));
    uint32_t drawsBeforeEmptyFill[2] = {}, drawsAfterEmptyFill[2] = {};
    float goldBefore[2] = {};
    // Gold is noted on each peer before any command, so the cost can be checked as a difference
    // whatever the mission's starting treasure is.
    for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] { goldBefore[peer] = Gold(); });
    std::vector<std::pair<int, int>> afterForeignFill[2];
    xDebug::eCapture capture;
    const auto report = peers.Run(40, 16, [&](int quant) {
        if (quant == 1) {
            IssueFrom<Game::Ui::GatherPartyUserAction>(0, eEntityObjectId(TAVERN));
        } else if (quant == 3) {
            // The counter is noted just before the fill is issued and again at quant 4. Equal
            // values mean the fill took no number from the synced generator.
            for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] { drawsBeforeEmptyFill[peer] = xRnd::synced.Counter(); });
            IssueFrom<Game::Ui::RandomFillPartyUserAction>(0, eEntityObjectId(TAVERN));
        } else if (quant == 4) {
            for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] {
                    // This must come before the heroes are added, so that the pool was empty for
                    // the whole span between the two readings.
                    drawsAfterEmptyFill[peer] = xRnd::synced.Counter();
                    // The two heroes answer the call on every peer alike.
                    Builder()->AddHero(TestSupport::FindEntity(2));
                    Builder()->AddHero(TestSupport::FindEntity(3));
                });
            // The pool now holds two heroes, so a fill that adds nobody can be put down to its
            // sender and not to an empty pool.
            IssueFrom<Game::Ui::RandomFillPartyUserAction>(1, eEntityObjectId(TAVERN));  // k2's peer
        } else if (quant == 6) {
            // Read before k1's own fill is issued, otherwise its picks would hide the result of
            // k2's.
            for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] { afterForeignFill[peer] = Picks(); });
            IssueFrom<Game::Ui::RandomFillPartyUserAction>(0, eEntityObjectId(TAVERN));
        } else if (quant == 8) {
            // The fill took both heroes of the pool, as two fit into the four slots. Hero 2 is
            // therefore already picked and this add must be refused.
            IssueFrom<Game::Ui::AddPartyMemberUserAction>(0, eEntityObjectId(TAVERN), eEntityObjectId(2));
        } else if (quant == 10) {
            // Both approvals are sent in one quant, the foreign one first. The gold check below
            // then expects 150 to be gone once.
            IssueFrom<Game::Ui::ApprovePartyUserAction>(1, eEntityObjectId(TAVERN), true);  // k2's peer
            IssueFrom<Game::Ui::ApprovePartyUserAction>(0, eEntityObjectId(TAVERN), true);
        }
    });
    // The value -1 means that no quant was found at which the two peers differed. The detail text
    // describes the first difference otherwise.
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        EXPECT_EQ(drawsAfterEmptyFill[peer], drawsBeforeEmptyFill[peer]) << "an empty pool draws nothing";
        EXPECT_TRUE(afterForeignFill[peer].empty()) << "k2's fill for k1's tavern is refused";
        peers.With(peer, [&] {
            EXPECT_FALSE(Builder()->IsCasting());
            // The figure 150 is the full cost: in the approval test below 149 gold is too little
            // and 150 is enough.
            EXPECT_FLOAT_EQ(Gold(), goldBefore[peer] - 150.0f) << "one approval paid";
            // The counter holds the last rank given. It is -1 before any pick, 0 after the first
            // and 1 after the two picks made here, so -1 again shows the reset.
            EXPECT_EQ(PartyControl::RankCounter(), -1) << "the finished gathering resets the counter";
            const Game::AI::Party* party = Game::AI::PartsObserver::Get()->FindParty(0, Game::KingdomDescriptor(eTag("k1")));
            ASSERT_NE(party, nullptr);
            // The count is asserted before the slots are read. Which hero leads depends on the
            // draw, so the checks that follow look at ranks and not at ids.
            ASSERT_EQ(party->Data().CountOccupied(), 2);
            EXPECT_EQ(party->Data().Slot(0).rank, 0);
            EXPECT_TRUE(party->Data().Slot(0).isLeader);
            EXPECT_EQ(party->Data().Slot(1).rank, 1);
        });
    }
    int refusedAdds = 0;
    // Both peers run in this process and write to the one capture, so a single refused command
    // leaves its text twice.
    for (const std::string& text : capture.Texts())
        if (text == "can not add member 'hero_mind' to the party!") ++refusedAdds;
    EXPECT_EQ(refusedAdds, 2) << "the hero already picked, once on each peer: " << ::testing::PrintToString(capture.Texts());
}

// Five heroes answer the call and three are picked, leaving one of the four slots. The fill must
// then choose between two heroes, so the peers agree only if they draw the same number.
TEST_F(PartyUserActionsTest, ARandomFillOfAPartyWithThreePlacesTakenAddsOneHeroAlikeOnBothPeers) {
    ASSERT_TRUE(MountSample());
    TestSupport::ScopedProfileFolder profile;
    Loopback::SetLocalPeer(0);
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(StartTwoPeers(peers));
    // Heroes 2 and 3 of the mission and three more answer the call; three of them are chosen, so
    // the pool holds two heroes for the one free place.
    int spawned[2][3] = {};
    std::vector<std::pair<int, int>> beforeFill[2], afterFill[2];
    const auto report = peers.Run(24, 16, [&](int quant) {
        if (quant == 1) {
            IssueFrom<Game::Ui::GatherPartyUserAction>(0, eEntityObjectId(TAVERN));
        } else if (quant == 3) {
            for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] {
                    Builder()->AddHero(TestSupport::FindEntity(2));
                    Builder()->AddHero(TestSupport::FindEntity(3));
                    // The three heroes stand at x 30, 32 and 34, so no two share a place. Each
                    // peer spawns its own, and the ids are kept per peer for comparison.
                    for (int i = 0; i < 3; ++i) spawned[peer][i] = SpawnCalledHero(Vec3(30.0f + 2.0f * static_cast<float>(i), 28.0f, 0.0f));
                });
        } else if (quant == 4) {
            // The id spawned on peer 0 is sent to both peers, which works because the spawns yield
            // the same ids there. The order of the list gives the ranks 0, 1 and 2.
            for (int member : {2, 3, spawned[0][0]})
                IssueFrom<Game::Ui::AddPartyMemberUserAction>(0, eEntityObjectId(TAVERN), eEntityObjectId(static_cast<unsigned short>(member)));
        } else if (quant == 6) {
            for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] { beforeFill[peer] = Picks(); });
            IssueFrom<Game::Ui::RandomFillPartyUserAction>(0, eEntityObjectId(TAVERN));
        } else if (quant == 8) {
            // Taken before the second fill is issued. The picks read after the run can then be
            // compared with this list to show that the second fill changed nothing.
            for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] { afterFill[peer] = Picks(); });
            IssueFrom<Game::Ui::RandomFillPartyUserAction>(0, eEntityObjectId(TAVERN));  // the party is full now
        }
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int i = 0; i < 3; ++i) {
        // Ids 1 to 3 belong to the tavern and the mission's heroes, so a spawned hero must lie
        // above them. The check also rejects the -1 of a failed spawn.
        ASSERT_GT(spawned[0][i], 3);
        ASSERT_EQ(spawned[1][i], spawned[0][i]) << "the heroes have one id on both peers";
    }
    // Expected picks as (rank, id) in the order in which the adds were issued.
    const std::vector<std::pair<int, int>> chosen{{0, 2}, {1, 3}, {2, spawned[0][0]}};
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        EXPECT_EQ(beforeFill[peer], chosen);
        // This has to be an assertion that stops the test, since the lines below index the fourth
        // element and copy the first three.
        ASSERT_EQ(afterFill[peer].size(), 4u) << "one hero for the one free place, not both of the pool";
        const std::vector<std::pair<int, int>> kept(afterFill[peer].begin(), afterFill[peer].begin() + 3);
        EXPECT_EQ(kept, chosen) << "the chosen stay";
        EXPECT_EQ(afterFill[peer][3].first, 3) << "the drawn hero is ranked after them";
        // The first spawned hero was picked by hand, so the second and third are the two left in
        // the pool. The fixed seed decides between them, and the test accepts either.
        EXPECT_TRUE(afterFill[peer][3].second == spawned[0][1] || afterFill[peer][3].second == spawned[0][2])
            << "drawn from the pool: " << afterFill[peer][3].second;
        EXPECT_EQ(afterFill[peer], afterFill[0]) << "the same draw on both peers";
        peers.With(peer, [&] {
            EXPECT_EQ(Picks(), afterFill[peer]) << "a fill of a full party adds nobody";
            // Four picks carry the ranks 0 to 3, so the counter stands at 3. A higher value would
            // mean that the fill of the full party had used up a rank.
            EXPECT_EQ(PartyControl::RankCounter(), 3);
        });
    }
}

// Runs in a single scene and calls Execute directly, so neither the sending between peers nor the
// sender check plays a part. What is left is the command's own effect on the builder and the
// treasure.
TEST_F(PartyUserActionsTest, ApprovalNeedsTheWholeCostAndTakesExactlyIt) {
    ASSERT_TRUE(MountSample());
    ASSERT_TRUE(LoadLevel("single_missions/sample:party"));
    xScene::eScene::the->GameMode(true);
    PartyControl::ResetRankCounter();
    Game::Ui::GatherPartyUserAction(eEntityObjectId(TAVERN)).Execute();
    ASSERT_TRUE(Builder()->IsCasting());
    Builder()->AddHero(TestSupport::FindEntity(2));
    Builder()->AddHero(TestSupport::FindEntity(3));
    // Hero 3 is added before hero 2, the reverse of the order in which they joined the pool. This
    // shows that rank follows the order of the adds.
    Game::Ui::AddPartyMemberUserAction(eEntityObjectId(TAVERN), eEntityObjectId(3)).Execute();
    Game::Ui::AddPartyMemberUserAction(eEntityObjectId(TAVERN), eEntityObjectId(2)).Execute();
    EXPECT_EQ(Picks(), (std::vector<std::pair<int, int>>{{0, 3}, {1, 2}})) << "the first added leads";
    Game::Kingdom& k1 = *Kingdoms().FindKingdomByName("k1");
    // One gold below the cost, to test the limit itself. With 150 set further down, the same
    // approval goes through.
    k1.SetTreasure(Game::TreasureKeeper::MONEY, 149.0f);
    Game::Ui::ApprovePartyUserAction(eEntityObjectId(TAVERN), true).Execute();
    EXPECT_TRUE(Builder()->IsCasting()) << "149 gold: the gathering goes on";
    // A refused approval takes nothing, not even the part that could be paid.
    EXPECT_FLOAT_EQ(Gold(), 149.0f);
    k1.SetTreasure(Game::TreasureKeeper::MONEY, 150.0f);
    Game::Ui::ApprovePartyUserAction(eEntityObjectId(TAVERN), true).Execute();
    EXPECT_FALSE(Builder()->IsCasting());
    // 150 minus the cost of 150 leaves nothing, so the exact sum is accepted and no more is asked.
    EXPECT_FLOAT_EQ(Gold(), 0.0f);
    EXPECT_NE(Game::AI::PartsObserver::Get()->FindParty(0, Game::KingdomDescriptor(eTag("k1"))), nullptr);
}

// The commands are saved and loaded but not executed, so the ids in them need no entities and no
// mission is loaded.
TEST_F(PartyUserActionsTest, TheSevenCommandsReadBackEqualAndRegisterOnce) {
    std::vector<std::unique_ptr<Game::UserAction>> written;
    written.push_back(std::make_unique<Game::Ui::GatherPartyUserAction>(eEntityObjectId(18)));
    written.push_back(std::make_unique<Game::Ui::ApprovePartyUserAction>(eEntityObjectId(18), true));
    // The member id 300 is above 255, so it would not survive a field of one byte.
    written.push_back(std::make_unique<Game::Ui::AddPartyMemberUserAction>(eEntityObjectId(18), eEntityObjectId(300)));
    written.push_back(std::make_unique<Game::Ui::RemovePartyMemberUserAction>(eEntityObjectId(18), eActorObjectId(300)));
    written.push_back(std::make_unique<Game::Ui::ClearPartyUserAction>(eEntityObjectId(18)));
    written.push_back(std::make_unique<Game::Ui::RandomFillPartyUserAction>(eEntityObjectId(18)));
    written.push_back(std::make_unique<Game::Ui::DisbandPartyUserAction>(Game::KingdomDescriptor(eTag("k1"), true), 7));
    for (auto& action : written) {
        SCOPED_TRACE(action->ClassName());
        // An empty command is made from its class name, as a receiver of the wire form must do. A
        // null result would mean that the name was not registered by SetUp.
        std::unique_ptr<Game::UserAction> read = Game::REGISTER_USER_ACTION_BaseRegistrator::userActionFactory->Create(action->ClassName());
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(TestSupport::SdlStoreLoadStore(*action, *read, [](Game::UserAction& a, xIo::xSdl::eWriter& w) { a.Save(w); },
                                                   [](Game::UserAction& a, xIo::xSdl::eReader& r) { a.Load(r); }));
    }
    // Takes the last element, so the disband command must stay the last one pushed.
    auto* disband = dynamic_cast<Game::Ui::DisbandPartyUserAction*>(written.back().get());
    ASSERT_NE(disband, nullptr);
    EXPECT_EQ(disband->PartyId(), 7);
    // SetUp has already registered this name, so a second registration must throw and not replace
    // the first.
    EXPECT_THROW(Game::RegisterUserAction<Game::Ui::ClearPartyUserAction>("ClearPartyUserAction"), Game::UserActionFactory::EDublicateError);
}

}  // namespace
