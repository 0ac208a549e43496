// The resurrection command between two loopback peers of the sample's graveyard mission (red's
// hero 1 lies dead): a graveyard is raised alike on both, red's resurrection sent by the other
// peer is refused on both, red's own is applied alike. The wire form reads back to the same text.
#include "Game/gui/interface/windows/frames/RessurectHeroUserAction.h"

#include <gtest/gtest.h>

#include "Game/Death/DeathFixture.h"
#include "Game/Death/GraveManager.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/SceneExtenders/WithoutInfrequentQuantManager.h"
#include "engine/core/CRC.h"
#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "support/EntityUserAction.h"
#include "support/SdlRoundTrip.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

// Used both for the definition made in SetUp and for the spawn, so the two cannot drift apart.
constexpr const char* kGraveType = "test_graveyard";

// A graveyard of red at (20, 0) on every peer; its id is kept (the same on each).
class RaiseGraveyard : public TestSupport::EntityAction {
public:
    // Must equal the name given at registration, as TearDown unregisters by the same text.
    string ClassName() const override { return "RaiseGraveyard"; }
    void Execute() override {
        xEntity::eEntity* grave = xEntity::eSpawn(xEntity::xRaw::eId(kGraveType))
                                      .World(&xScene::eScene::the->World())
                                      .Position(Vec3(20.0f, 0.0f, 0.0f))
                                      .Entity();
        // The grave is given to red, the kingdom that pays for the resurrection in these tests.
        Game::EntityNationality::Find(grave)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
        // Both peers run in one process and write the same static field. That is harmless as long
        // as they spawn under equal ids, and it lets either peer name the grave.
        id = grave->ActorId();
    }
    // Stays -1 until the command has been executed once, so the grave must be raised before
    // Resurrect reads it.
    static inline int id = -1;
};

// Adds to the death fixture the two commands, a graveyard type and a fixed random state. Its
// helpers read the scene of the local peer, so a test has to choose the peer first.
class RessurectHeroUserActionTest : public DeathTest::DeathFixture {
protected:
    void SetUp() override {
        DeathFixture::SetUp();
        Game::RegisterUserAction<RaiseGraveyard>("RaiseGraveyard", "RaiseGraveyard");
        Game::Ui::RegisterRessurectHeroUserAction();
        // A failure here ends SetUp and skips the test body, but TearDown still runs. The commands
        // are therefore registered before this point.
        ASSERT_TRUE(MountSample());
        // SetUp runs for each test, so the type is defined only if an earlier test has not left it
        // behind.
        if (!xEntity::xRaw::Definition(xEntity::xRaw::eId(kGraveType)))
            Define(kGraveType, R"({extenders {"building"} {"entitynationality"} {"entityclasses" "building"} {"grave_extender"}})");
        xRnd::Reset();
        xRnd::synced.SetState(20261214);
    }
    void TearDown() override {
        // The wire form test starts no multiplayer game, so there may be nothing to close.
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        for (const char* name : {"RaiseGraveyard", Game::Ui::RessurectHeroUserAction::NAME}) Game::UnregisterUserAction(name);
        xRnd::Reset();
        DeathFixture::TearDown();
    }
    static void Resurrect(uint16_t hero) {
        // Red is named as the payer whichever peer is local. The sender alone decides whether the
        // command is accepted.
        Game::Ui::RessurectHeroUserAction action(static_cast<uint16_t>(RaiseGraveyard::id), hero, K("red"));
        Game::ApplyUserAction(action);
    }
    static float RedGold() { return Kingdoms().FindKingdomByName("red")->Get(Game::TreasureKeeper::MONEY); }
    static int RedDead() { return Game::GraveManager::Get()->GetDeadCount(K("red")); }
};

TEST_F(RessurectHeroUserActionTest, TwoPeersResurrectAlikeAndRefuseAForgedSender) {
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    // Must be held in a variable: the setting lasts as long as this object, here until the test
    // ends.
    const WorldModelTest::WithoutInfrequentQuantManager sharedUpdatesOff;
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample:graveyard")));
    // Peer 1 speaks for blue, so a command from it that spends red's gold does not match its
    // sender.
    Loopback::SetClientKingdom(0, "red");
    Loopback::SetClientKingdom(1, "blue");
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    int deadAfterForgery[2] = {};
    float goldAfterForgery[2] = {};
    const auto report = peers.Run(60, 16, [&](int quant) {
        // The grave is raised three quants before the first resurrection, which needs its id. Too
        // early, the id would still be -1 and become 65535 in the cast.
        if (quant == 2) {
            Loopback::SetLocalPeer(0);
            TestSupport::Issue<RaiseGraveyard>(0, 0);
        } else if (quant == 5) {
            Loopback::SetLocalPeer(1);
            Resurrect(1);  // blue's peer paying with red's gold
        } else if (quant == 10) {
            // Both peers are read before red's own command is issued, so the numbers show the
            // effect of the foreign one alone.
            for (int peer = 0; peer < 2; ++peer) {
                Loopback::SetLocalPeer(peer);
                deadAfterForgery[peer] = RedDead();
                goldAfterForgery[peer] = RedGold();
            }
            Loopback::SetLocalPeer(0);
            Resurrect(1);
        }
        // Whichever branch ran, the callback hands control back with peer 0 local.
        Loopback::SetLocalPeer(0);
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        Loopback::SetLocalPeer(peer);
        EXPECT_EQ(deadAfterForgery[peer], 1) << "the forged command changed nothing";
        EXPECT_EQ(RedDead(), 0) << "red's own command raised the hero";
        // Checks only that gold was taken, not how much, so a change of the price does not break
        // the test.
        EXPECT_LT(RedGold(), goldAfterForgery[peer]) << "and was paid";
    }
    Loopback::SetLocalPeer(0);
}

TEST_F(RessurectHeroUserActionTest, TheWireFormReadsBackToTheSameText) {
    // The two ids differ, so a command that swapped them on reading would fail the checks below.
    Game::Ui::RessurectHeroUserAction action(0x12, 0x345, K("red"));
    Game::Ui::RessurectHeroUserAction read;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(action, read, [](auto& a, xIo::xSdl::eWriter& w) { a.Save(w); },
                                               [](auto& a, xIo::xSdl::eReader& r) { a.Load(r); }));
    EXPECT_EQ(read.Building(), 0x12);
    EXPECT_EQ(read.Hero(), 0x345);
    EXPECT_EQ(read.PayingKingdom(), K("red"));
    // A command made without arguments holds NO_ID in both fields, which keeps it apart from one
    // that names a real building or hero.
    Game::Ui::RessurectHeroUserAction none;
    EXPECT_EQ(none.Building(), Game::Ui::RessurectHeroUserAction::NO_ID);
    EXPECT_EQ(none.Hero(), Game::Ui::RessurectHeroUserAction::NO_ID);
}

}  // namespace
