// The shooter ability, through a test shooter that spawns its arrow model at the bone: its timer,
// throwing an arrow with its missile set up, the warnings on the way, and its saved form.
#include "Game/Fighting/Abilities/ShooterAbility.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/WorldModelFixture.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Weapon/Missile.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "support/SdlRoundTrip.h"

namespace {

// Drives a shooter on a hand-set clock with four small models, so that its waiting time, its throw
// and its saved form can be checked exactly. TestShooter supplies two steps of the throw: spawning
// the arrow model on a bone of the owner, and finding the missile on that arrow. Owner, arrow
// model and, where it matters, target are set before DistanceHit, which then fills the missile or
// leaves a warning. The clock is static state, so the fixture sets it before each test and resets
// it after.
class TestShooter : public Game::ShooterAbility {
public:
    using ShooterAbility::ShooterAbility;
    string GetItemName() const override { return "TestShooter"; }
    string GetClassName() const override { return "TestShooter"; }
    std::unique_ptr<Game::InventoryItem> Clone() const override { return CloneAs<TestShooter>(*this); }

protected:
    Game::Missile* FindArrowMissile(xEntity::eEntity* arrow) const override { return xEntity::Extender<Game::Missile>(arrow); }
    xEntity::eEntity* SpawnArrow(xEntity::eEntity* owner, const eTag& bone) const override {
        return Game::SpawnEntityOnBone(owner, bone, GetArrowModel(), 0, false, false);
    }
};

class ShooterAbilityTest : public WorldModelTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Game::RegisterRPG();
        Utility::RegisterEntityExtender<Game::Missile>();
        // The models differ by one part each, so a throw can fail at one chosen step: the stump
        // lacks the "p_missile" bone, the stick lacks the missile extender.
        Define("archer", R"({skeleton {bone "root" {bone "p_missile" {at 0.0 0.0 2.0}}}} {extenders {"zqinventory"}})");
        Define("stump", R"({skeleton {bone "root"}})");
        Define("arrow", R"({skeleton {bone "root"}} {extenders {"missile"}})");
        Define("stick", R"({skeleton {bone "root"}})");
        eQuantImpl::current = 1000;
    }
    void TearDown() override {
        // The clock is static and outlives the fixture; without the reset the next test would
        // start at this one's time.
        eQuantImpl::Reset();
        WorldFixture::TearDown();
    }
};

TEST_F(ShooterAbilityTest, ShootingRestartsTheTimer) {
    TestShooter shooter(1.5f);
    // The constructor already starts the wait: 1000 on the clock plus 1.5 s, counted as 1500,
    // gives 2500.
    EXPECT_EQ(shooter.GetReadyTime(), 2500);
    eQuantImpl::current = 4000;
    bool started = false;
    shooter.Shoot(started);
    EXPECT_TRUE(started);
    EXPECT_EQ(shooter.GetReadyTime(), 5500);
    EXPECT_EQ(shooter.GetCode(), 130);
    EXPECT_EQ(shooter.GetCategory(), 5);
    EXPECT_FALSE(shooter.IsTransferable());
}

TEST_F(ShooterAbilityTest, DistanceHitSetsUpTheArrowsMissile) {
    xEntity::eEntity* archer = Spawn("archer");
    xEntity::eEntity* target = Spawn("stump");
    TestShooter shooter(2.0f);
    shooter.SetOwner(archer);
    shooter.SetTarget(target);
    shooter.SetArrowModel(xEntity::xRaw::eId("arrow"));
    shooter.DistanceHit();
    // The arrow is the newest entity of the world.
    const Game::Missile* missile = nullptr;
    // No early exit: a later match replaces an earlier one, so the last missile in the list is
    // kept.
    for (xEntity::eEntity* entity : world->Entities())
        if (const auto* found = xEntity::Extender<Game::Missile>(entity)) missile = found;
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->GetTarget(), target);
    EXPECT_EQ(missile->GetSpeed(), 13.0f);
    ASSERT_EQ(missile->GetDamage().size(), 1u);
    // Neither side has statistics: the record stays empty and hits nothing.
    EXPECT_EQ(missile->GetDamage()[0].target.Get(), nullptr);
}

TEST_F(ShooterAbilityTest, DistanceHitWarnsWhenItCannotThrow) {
    struct Case {
        const char* owner;
        const char* arrow;
        const char* warning;
    };
    const Case cases[] = {
        {"stump", "arrow", "MissileWeapon::DistanceHit: can't find \"p_missile\" bone!"},
        {"archer", "nothing", "MissileWeapon::DistanceHit(): !arrow"},
        {"archer", "stick", "MissileWeapon: passed arrow model \"stick\" has no \"Missile\" extender!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        xDebug::eCapture reports;
        TestShooter shooter(1.0f);
        shooter.SetOwner(Spawn(c.owner));
        shooter.SetArrowModel(xEntity::xRaw::eId(c.arrow));
        shooter.DistanceHit();
        ASSERT_FALSE(reports.Warnings().empty());
        // Only the last warning is compared, since an earlier step of the same throw may have
        // reported something too.
        EXPECT_EQ(reports.Warnings().back().text, c.warning);
    }
}

TEST_F(ShooterAbilityTest, AShooterStoresLoadsAndStoresTheSame) {
    TestShooter shooter(1.5f);
    shooter.SetArrowModel(xEntity::xRaw::eId("arrow"));
    shooter.SetTarget(Spawn("stump"));
    TestShooter loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(shooter, loaded));
    EXPECT_EQ(loaded.GetTimeDiff(), 1.5f);
    // The clock still stands at 1000, so a wait begun anew by the load ends at 1000 + 1500, the
    // same moment as the stored shooter's.
    EXPECT_EQ(loaded.GetReadyTime(), 2500) << "ready a full time after loading";
    EXPECT_EQ(loaded.GetArrowModel(), xEntity::xRaw::eId("arrow"));
}

}  // namespace
