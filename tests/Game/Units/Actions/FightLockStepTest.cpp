// Two loopback peers of the combat level run one fight: a user action brings in a red and a blue
// archer who shoot each other with the sample's "test_shot" (an arrow each, then again once the
// cool-down is over). The peers stay byte-identical with equal draw counters, and both archers
// were hit. In a second fight a red archer's hit [damage, knockback] throws a blue jouster (its
// force one synchronised draw on each peer), which flies, lands, takes the damage and stands up;
// the peers stay equal all along.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/EntityExtenders/Health.h"
#include "Game/Fighting/Damage.h"
#include "Game/Fighting/Knockback.h"
#include "Game/Fighting/LogicEffects.h"
#include "Game/RPG/PerksDB.h"
#include "Game/animation/AnimationNotifies.h"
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

// Brings in a red archer and a blue jouster and lands a [damage, knockback] hit of the archer's on
// the jouster, as a unit action's hit does.
class StartJoust : public EntityAction {
public:
    string ClassName() const override { return "StartJoust"; }
    void Execute() override {
        xEntity::eEntity* red = Archer("red", 0.0f);
        xEntity::eEntity* blue = xEntity::eSpawn(xEntity::xRaw::eId("jouster")).World(&xScene::eScene::the->World()).Position(Vec3(6.0f, 30.0f, 0.0f));
        if (!red || !blue) return;
        Game::EntityNationality::Find(blue)->SetFatherland(Game::KingdomDescriptor(eTag("blue")));
        const Game::DamageRecord record = CombatTest::HitRecord(
            red, blue, {Game::UnitActions::ActionLogicEffect::DAMAGE, Game::UnitActions::ActionLogicEffect::KNOCKBACK});
        Game::UnitActions::SummonedUnits summoned;
        Game::UnitActions::ApplyRecordEffects(record, summoned);
    }
};

// The animation moment the value names ("MASS_FLY" 0, "stand_ready" 1) on the jouster, as its
// animation would tell it on every peer.
class AnimationMoment : public EntityAction {
public:
    string ClassName() const override { return "AnimationMoment"; }
    void Execute() override {
        for (xEntity::eEntity* unit : xScene::eScene::the->Entities())
            if (unit && xEntity::Name(unit) == "jouster")
                Game::Animation::WorkNotify(eTag(m_value == 0 ? "MASS_FLY" : "stand_ready"), 0).Send(unit);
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
        Game::RegisterUserAction<StartJoust>("StartJoust", "StartJoust");
        Game::RegisterUserAction<AnimationMoment>("AnimationMoment", "AnimationMoment");
        xRnd::synced.SetState(20261213);
    }
    void TearDown() override {
        Game::UnregisterUserAction("StartDuel");
        Game::UnregisterUserAction("Shoot");
        Game::UnregisterUserAction("StartJoust");
        Game::UnregisterUserAction("AnimationMoment");
        Game::PerksDB::SetInstance(nullptr);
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

    // The jouster: a duelist's make with a rigid body and a knock-back (the sample's perks let it
    // be knocked back).
    void DefineJouster() {
        perks.Load();
        Game::PerksDB::SetInstance(&perks);
        Game::RegisterKnockback();
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G><Unit type="trooper" maxHealth="100" maxMana="100" dps_hth="10" dps_range="4"/>
            <Unit type="villager" maxHealth="100" maxMana="100"/>
            <Unit type="duelist" maxHealth="100" maxMana="100" dps_hth="10" dps_range="4"/>
            <Unit type="jouster" maxHealth="100" maxMana="100"/></G></P>)")
                               ->GetRoot());
        Define("jouster", R"({skeleton {bone "root" {bone "chest_fx_point"} {bone "head_fx_point"}}}
            {physics {rigid} {mass 100}}
            {extenders {"ideath.testdeath"} {"behaviour.testbehaviour"} {"health" {value_new {max 100.0} {current 100.0}}}
                       {"rpgmodule"} {"level" {maxlevel 10} {currentlevel 3}} {"unit"} {"entitynationality"}
                       {"entityclasses" "unit"} {"knockback"} {"mana" {value_new {max 100.0} {current 50.0}}}})");
    }
    static void JoustActions(int quant) {
        if (quant == 0) {
            Loopback::SetLocalPeer(0);
            TestSupport::Issue<StartJoust>(0, 0);
        } else if (quant == 20) {
            Loopback::SetLocalPeer(1);
            TestSupport::Issue<AnimationMoment>(0, 0);
        } else if (quant == 300) {
            Loopback::SetLocalPeer(0);
            TestSupport::Issue<AnimationMoment>(0, 1);
        }
    }

    Game::UnitActions::ActionsDB sample;
    Game::PerksDB perks;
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

TEST_F(FightLockStepTest, AKnockBackHitKeepsBothPeersEqual) {
    DefineJouster();
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:combat")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(400, 16, &JoustActions);
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    for (int peer = 0; peer < 2; ++peer) {
        int thrown = 0;
        for (xEntity::eEntity* entity : peers.Scene(peer)->Entities())
            if (entity && xEntity::Name(entity) == "jouster") {
                ++thrown;
                const auto* knockback = Game::Knockback::FromEntity(entity);
                ASSERT_NE(knockback, nullptr);
                EXPECT_FALSE(knockback->IsActive()) << peer;
                EXPECT_FLOAT_EQ(Game::FindExtender<Game::Health>(entity)->GetValue(), 90.0f) << "damaged on landing, peer " << peer;
                EXPECT_GT(std::abs(entity->Position().x - 6.0f) + std::abs(entity->Position().y - 30.0f), 0.5f) << "thrown away";
            }
        EXPECT_EQ(thrown, 1) << peer;
    }
}

}  // namespace
