// Two loopback peers play the sample town with its temple: red completes "economy" at its castle,
// then its temple's laboratory researches "arcane_lore"; both peers end with the same inventions,
// the same treasury and the same spell book.
#include <gtest/gtest.h>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Magic/Spells.h"
#include "Game/Nationality/EntityKingdom.h"
#include "InventionsFixture.h"
#include "engine/core/Random.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "support/EntityUserAction.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

using TestSupport::EntityAction;
using TestSupport::Issue;

// The invention of the sample's graph numbered m_value (0 "economy", 1 "arcane_lore").
eTag InventionOf(int value) { return eTag(value == 0 ? "economy" : "arcane_lore"); }

// The building completes the invention at once.
class CompleteInvention : public EntityAction {
public:
    // SetUp registers the action under this same string, so the two must be changed together.
    string ClassName() const override { return "CompleteInvention"; }
    void Execute() override { Game::Inventions::Get()->InventNow(InventionOf(m_value), Game::Building::FromEntity(Target())); }
};

// The building's kingdom pays the research of the invention there.
class ResearchInvention : public EntityAction {
public:
    string ClassName() const override { return "ResearchInvention"; }
    // InventNow takes only the building, but Invent also needs the kingdom that pays, so it is
    // looked up from the building. A building whose kingdom isn't found starts nothing.
    void Execute() override {
        xEntity::eEntity* building = Target();
        Game::Kingdom* kingdom = Game::Kingdoms::Get()->FindKingdom(Game::GetEntityKingdom(building));
        if (kingdom) Game::Inventions::Get()->Invent(InventionOf(m_value), Game::Building::FromEntity(building), *kingdom);
    }
};

class InventionsLockStepTest : public InventionsTest::InventionsFixture {
protected:
    // The sample must be mounted before the graph and the spells are read from it. The synced
    // random numbers get a fixed state, so each run of the test starts alike.
    void SetUp() override {
        InventionsFixture::SetUp();
        Game::RegisterUserAction<CompleteInvention>("CompleteInvention", "CompleteInvention");
        Game::RegisterUserAction<ResearchInvention>("ResearchInvention", "ResearchInvention");
        // If the mount fails, SetUp returns here and the test body is skipped, but TearDown still
        // runs.
        ASSERT_TRUE(MountSample());
        db.Load();
        Game::Magic::LoadSpells();
        xRnd::Reset();
        xRnd::synced.SetState(20261212);
    }
    // The registered actions and the random state don't belong to this object, so they are undone
    // here before the base fixture closes its own things.
    void TearDown() override {
        for (const char* name : {"CompleteInvention", "ResearchInvention"}) Game::UnregisterUserAction(name);
        xRnd::Reset();
        InventionsFixture::TearDown();
    }
};

TEST_F(InventionsLockStepTest, TwoPeersResearchAlike) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:select")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    // The run is 300 quants of 70 ms, 21 s in all. The research is issued at quant 10 and has 290
    // x 70 ms = 20.3 s left for its 20 s, so fewer quants or a later start would leave it
    // unfinished.
    const auto report = peers.Run(300, 70, [](int quant) {
        // The issuing peer alternates: quant 5 belongs to peer 1 and quant 10 to peer 0. Each peer
        // so issues one of the two actions, and both must reach the other.
        Loopback::SetLocalPeer(quant % 2);
        if (quant == 5) Issue<CompleteInvention>(1, 0);  // red's castle
        if (quant == 10) Issue<ResearchInvention>(6, 1);  // red's temple, 20 s
    });
    // A first difference of -1 means that the peers agreed throughout. This is asserted first, as
    // the results below mean little after a split.
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        xScene::eScene* scene = peers.Scene(peer);
        // There are two scenes, so the inventions are taken from the extenders of the peer's own
        // scene and not from the static Get.
        const auto* inventions = dynamic_cast<const Game::Inventions*>(scene->Extenders().E_Find("inventions"));
        ASSERT_NE(inventions, nullptr);
        const Game::Inventions::InventedList* red = inventions->FindInvented(Game::KingdomDescriptor(eTag("red")));
        ASSERT_NE(red, nullptr);
        // The global invention is in the kingdom's list alone and the laboratory's is in the
        // temple's alone; neither list repeats the other.
        EXPECT_EQ(*red, (std::vector<eTag>{eTag("economy")}));
        const Game::Laboratory* temple = Game::Laboratory::FromEntity(scene->FindEntity(eEntityObjectId(6)));
        ASSERT_NE(temple, nullptr);
        EXPECT_EQ(temple->GetInvented(), (std::vector<eTag>{eTag("arcane_lore")}));
        const auto* players = dynamic_cast<const Game::PlayerManager*>(scene->Extenders().E_Find("player_manager"));
        ASSERT_NE(players, nullptr);
        EXPECT_TRUE(players->GetPlayer(1)->GetSpellBook().HasSpell(eTag("fireball")));
    }
    const std::string stored = peers.Store(0);
    // The kingdom's entry goes on after the name, so no closing brace is searched for. The
    // laboratory's entry ends right there, and its brace tells the two forms apart.
    EXPECT_NE(stored.find("{inventedinvention \"economy\""), std::string::npos) << stored;
    EXPECT_NE(stored.find("{inventedinvention \"arcane_lore\"}"), std::string::npos) << stored;
}

}  // namespace
