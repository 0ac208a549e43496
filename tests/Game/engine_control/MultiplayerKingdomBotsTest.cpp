// Two loopback peers play four_kings, each with the kingdom bot playing its own kingdom (A on peer
// 0, D on peer 1), for five game minutes: the two worlds are alike after every quant, and each
// bot's commands changed its kingdom on both peers alike.
#include <gtest/gtest.h>

#include <string>

#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/SceneExtenders/WithoutInfrequentQuantManager.h"
#include "FourKingsPeers.h"
#include "SampleGame.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace MultiplayerKingdomBots {

namespace Loopback = Game::Multiplayer::Loopback;

constexpr uint32_t kQuantMs = 16;
constexpr int kFiveGameMinutes = 5 * 60 * 1000 / kQuantMs;
constexpr int kQuantaPerSecond = 1000 / kQuantMs;

void SetBool(const char* name, bool on) {
    auto* tunable = static_cast<xSet::eBool*>(xSet::Search(name, xSet::eType::Bool));
    ASSERT_NE(tunable, nullptr) << name;
    tunable->Set(on);
}

// The peasants' repair speed the sample's start-up script sets (console/startup.cfg), with which
// they build what the bots buy within the game's minutes; 0 puts the default back.
void SetRepairSpeed(float speed) {
    auto* tunable = static_cast<xSet::eFloat*>(xSet::Search("zqRepair_Speed", xSet::eType::Float));
    ASSERT_NE(tunable, nullptr);
    if (speed > 0.0f) tunable->Set(speed);
    else tunable->Reset();
}

// What a kingdom holds in the peer's world: its gold, its buildings and its heroes.
struct KingdomState {
    float gold = 0.0f;
    int buildings = 0;
    int heroes = 0;
    bool operator==(const KingdomState&) const = default;
};

KingdomState StateOf(const char* name) {
    KingdomState state;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    const Game::Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(name) : nullptr;
    if (!kingdom) return state;
    state.gold = kingdom->Get(Game::TreasureKeeper::MONEY);
    for (const xEntity::eEntity* building : Game::BuildingObserver::Get()->GetBuildings())
        if (building && Game::GetEntityKingdom(building).GetName() == eTag(name)) ++state.buildings;
    for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity && !entity->Deleted() && Game::EntityClasses::EntityHasClass(entity, eTag("hero")) &&
            Game::GetEntityKingdom(entity).GetName() == eTag(name))
            ++state.heroes;
    return state;
}

class MultiplayerKingdomBotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineControlTest::RegisterOnce();
        ASSERT_TRUE(EngineControlTest::MountSample()) << "TARVANE_SAMPLE_DATA is not set";
    }
    void TearDown() override {
        SetBool("zqKingdomAI", false);
        SetBool("zqKingdomAICameraMove", true);
        SetRepairSpeed(0.0f);
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        xRnd::Reset();
        xIo::xRepository::Reset();
    }
    TestSupport::ScopedProfileFolder profile;
};

TEST_F(MultiplayerKingdomBotsTest, EachPeersBotPlaysItsKingdomAndTheWorldsStayAlikeAtEveryQuant) {
    xRnd::Reset();
    xRnd::synced.SetState(20261215);
    xRnd::std.SetState(20261215);
    // Before the session: a multiplayer game refuses a change of what the simulation decides.
    SetRepairSpeed(60.0f);
    EngineControlTest::StartLoopbackMultiplayer();
    const WorldModelTest::WithoutInfrequentQuantManager sharedUpdatesOff;
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(EngineControlTest::LoadFourKingsForAAndD(peers));
    KingdomState startA, startD;
    peers.With(0, [&] {
        startA = StateOf("A");
        startD = StateOf("D");
    });
    SetBool("zqKingdomAI", true);
    SetBool("zqKingdomAICameraMove", false);

    // Every quant the worlds' fingerprints, every game second and after the last the whole shared
    // worlds as the network compares them.
    int differedAt = -1;
    std::string detail;
    for (int quant = 1; quant <= kFiveGameMinutes && differedAt < 0; ++quant) {
        peers.Quant(kQuantMs);
        detail = peers.DigestDifference();
        if (detail.empty() && (quant % kQuantaPerSecond == 0 || quant == kFiveGameMinutes)) detail = peers.Difference();
        if (!detail.empty()) differedAt = quant;
    }
    EXPECT_EQ(differedAt, -1) << detail;

    KingdomState endA[2], endD[2];
    for (int peer = 0; peer < 2; ++peer) {
        peers.With(peer, [&] {
            endA[peer] = StateOf("A");
            endD[peer] = StateOf("D");
        });
    }
    EXPECT_EQ(endA[0], endA[1]);
    EXPECT_EQ(endD[0], endD[1]);
    // Each bot bought buildings and recruited heroes for its own kingdom, which only its peer's
    // commands can do (a bot acts through the interface's checks, here its own per peer); its
    // castle's peasants built them first.
    EXPECT_GT(endA[0].buildings, startA.buildings) << "A's bot on peer 0";
    EXPECT_GT(endD[0].buildings, startD.buildings) << "D's bot on peer 1";
    EXPECT_GT(endA[0].heroes, startA.heroes) << "A's bot on peer 0";
    EXPECT_GT(endD[0].heroes, startD.heroes) << "D's bot on peer 1";
    EXPECT_LT(endA[0].gold, startA.gold);
    EXPECT_LT(endD[0].gold, startD.gold);
}

}  // namespace MultiplayerKingdomBots
