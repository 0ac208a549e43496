// Two loopback peers of the combat level run one fight: a user action brings in a red and a blue
// archer who shoot each other with the sample's "test_shot" (an arrow each, then again once the
// cool-down is over). The peers stay byte-identical with equal draw counters, and both archers
// were hit.
#include <gtest/gtest.h>

#include "Game/EntityExtenders/Health.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "engine/core/Random.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/EntityUserAction.h"
#include "tests/Game/Units/Actions/ActionsFixture.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using TestSupport::EntityAction;

xEntity::eEntity* Archer(const char* kingdom, float x) {
    xEntity::eEntity* archer =
        xEntity::eSpawn(xEntity::xRaw::eId("duelist")).World(&xScene::eScene::the->World()).Position(Vec3(x, 30.0f, 0.0f));
    if (archer) Game::EntityNationality::Find(archer)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    return archer;
}

// Brings in the two archers (ids follow the level's) and lets them shoot.
class StartDuel : public EntityAction {
public:
    string ClassName() const override { return "StartDuel"; }
    void Execute() override {
        xEntity::eEntity* red = Archer("red", 0.0f);
        xEntity::eEntity* blue = Archer("blue", 12.0f);
        if (!red || !blue) return;
        for (xEntity::eEntity* archer : {red, blue}) Game::UnitActions::ActionManager::FromEntity(archer)->AddAction(eTag("test_shot"));
        Shoot(red, blue);
        Shoot(blue, red);
    }
    static void Shoot(xEntity::eEntity* from, xEntity::eEntity* at) {
        Game::UnitActions::ActionManager::FromEntity(from)->StartActionByName(eTag("test_shot"), at);
    }
};

// The archer of the action's id shoots at the entity whose id the value gives.
class Shoot : public EntityAction {
public:
    string ClassName() const override { return "Shoot"; }
    void Execute() override {
        xEntity::eEntity* at = xEntity::Find(eEntityObjectId(static_cast<unsigned short>(m_value)));
        if (auto* actions = Game::UnitActions::ActionManager::FromEntity(Target()); actions && at)
            actions->StartActionByName(eTag("test_shot"), at);
    }
};

class FightLockStepTest : public ActionsTest::ActionsFixture {
protected:
    void SetUp() override {
        ActionsFixture::SetUp();
        ASSERT_TRUE(MountSample());
        sample.Load();
        Game::UnitActions::ActionsDB::SetInstance(&sample);
        DefineSoldier("duelist", R"({bone "p_missile" {at 0.0 0.0 1.5}})");
        Game::RegisterUserAction<StartDuel>("StartDuel", "StartDuel");
        Game::RegisterUserAction<Shoot>("Shoot", "Shoot");
        xRnd::synced.SetState(20261213);
    }
    void TearDown() override {
        Game::UnregisterUserAction("StartDuel");
        Game::UnregisterUserAction("Shoot");
        ActionsFixture::TearDown();
    }
    static void Actions(int quant) {
        if (quant == 0) {
            Loopback::SetLocalPeer(0);
            TestSupport::Issue<StartDuel>(0, 0);
        } else if (quant == 200) {
            // The two archers took the ids after the level's three entities.
            Loopback::SetLocalPeer(1);
            TestSupport::Issue<Shoot>(4, 5);
            TestSupport::Issue<Shoot>(5, 4);
        }
    }

    Game::UnitActions::ActionsDB sample;
};

TEST_F(FightLockStepTest, TwoPeersRunningOneFightEndEqual) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:combat")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(400, 16, &Actions);
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    int hit = 0;
    for (xEntity::eEntity* entity : peers.Scene(0)->Entities())
        if (entity && xEntity::Name(entity) == "duelist") {
            const auto* health = Game::FindExtender<Game::Health>(entity);
            if (health && health->GetValue() < health->GetMax() - 1.0f) ++hit;
        }
    EXPECT_EQ(hit, 2);
}

}  // namespace
