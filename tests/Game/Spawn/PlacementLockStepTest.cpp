// Two loopback peers place buildings in the town from one seed: a request of the finder's first
// queue (a city's) finds the same place at the same quant on both, a tavern built there by a user
// action shapes the ground alike, and a pattern that one peer alone shows under its cursor changes
// nothing the peers share.
#include <gtest/gtest.h>

#include <map>

#include "Game/Buildings/BuildingConstructor.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinderCallbackInterface.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/Random.h"
#include "engine/entity/Spawn.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "support/EntityUserAction.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

// The place each peer's finder answered, and the quant of the answer.
struct FoundPlace {
    Vec3 position;
    uint64_t quant = 0;
};

class PeerPlaces : public Game::BuildingSpawnPlaceFinderCallbackInterface {
public:
    void OnPlaceFound(const xEntity::xRaw::eId&, const Vec3& position) override {
        found[xCore::CurrentPeer()] = {position, xScene::eScene::the->Quants()};
    }
    std::map<int, FoundPlace> found;
};

PeerPlaces& Places() {
    static auto* places = new PeerPlaces;
    return *places;
}

// A city program's request: a tavern near the entity, in the finder's first queue.
class QueueTavern : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "QueueTavern"; }
    void Execute() override {
        if (xEntity::eEntity* origin = Target())
            Game::BuildingSpawnPlaceFinder::Get()->Enqueue(xEntity::xRaw::eId("tavern"), origin->Position(),
                                                           static_cast<float>(m_value), &Places(),
                                                           Game::KingdomDescriptor(eTag("red"), true), false, 0.0f);
    }
};

// A tavern of "red" built at a point on every peer.
class BuildTavern : public Game::UserAction {
public:
    string ClassName() const override { return "BuildTavern"; }
    void Save(xIo::xSdl::eWriter& w) override { w << at.x << at.y << at.z; }
    void Load(xIo::xSdl::eReader& r) override { r >> at.x >> at.y >> at.z; }
    void Execute() override {
        xEntity::eEntity* tavern = xEntity::eSpawn(xEntity::xRaw::eId("tavern")).Position(at);
        if (Game::EntityNationality* nationality = Game::EntityNationality::Find(tavern))
            nationality->SetFatherland(Game::KingdomDescriptor(eTag("red"), true));
    }
    Vec3 at;
};

class PlacementLockStepTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Game::RegisterSpawn();
        ASSERT_TRUE(MountSample());
        Game::RegisterUserAction<QueueTavern>("QueueTavern", "QueueTavern");
        Game::RegisterUserAction<BuildTavern>("BuildTavern", "BuildTavern");
        xRnd::Reset();
        xRnd::synced.SetState(20240715);
    }
    void TearDown() override {
        Game::UnregisterUserAction("QueueTavern");
        Game::UnregisterUserAction("BuildTavern");
        xRnd::Reset();
        UnitFixture::TearDown();
    }
};

TEST_F(PlacementLockStepTest, TwoPeersFindAndBuildAlikeWhileOneShowsAPattern) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:build")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    peers.With(0, [] {
        Game::BuildingConstructor::Get()->SetBuildingPattern(xEntity::xRaw::eId("tavern"), Game::TreasureKeeper(),
                                                             Game::KingdomDescriptor(eTag("red"), true));
    });
    auto report = peers.Run(40, 16, [](int quant) {
        if (quant == 5) TestSupport::Issue<QueueTavern>(1, 0);
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    ASSERT_EQ(Places().found.size(), 2u);
    EXPECT_EQ(Places().found[0].position, Places().found[1].position);
    EXPECT_EQ(Places().found[0].quant, Places().found[1].quant);
    peers.With(0, [] { EXPECT_NE(Game::BuildingConstructor::Get()->GetPattern(), nullptr) << "peer 0 still shows it"; });

    const Vec3 at = Places().found[0].position;
    report = peers.Run(20, 16, [at](int quant) {
        if (quant != 1) return;
        BuildTavern build;
        build.at = at;
        Game::ApplyUserAction(build);
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    int taverns = 0;
    peers.With(1, [&] {
        for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
            taverns += entity && entity->RawId() == xEntity::xRaw::eId("tavern");
    });
    EXPECT_EQ(taverns, 3) << "the town's two and the one built";
}

}  // namespace
