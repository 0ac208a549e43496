// The damage of one attack: the computation from both sides' statistics and levels, what its
// application takes and tells, and the orders that make a unit fight or guard.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CombatFixture.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/EntityExtenders/ForcedOrders.h"
#include "Game/Fighting/Damage.h"
#include "Game/Sound/RegisterSound.h"
#include "Game/Sound/SampleSounds.h"
#include "Game/Units/Unit.h"
#include "tests/support/EventRecorder.h"

namespace {

using CombatTest::CombatFixture;

// Follows one blow through its stages: ComputeDamage fills a record from both sides' statistics,
// ApplyDamage takes the health and notifies, and DealDamage does both in one call. The fixture's
// table gives the striker 10 damage hand to hand, and most expected numbers here derive from that.
// Notifications of each Fighter land in the shared `heard` list, so a test that counts them per
// hit has to clear it first. The last test leaves damage aside and checks the orders given to a
// unit's behaviour.
class DamageTest : public CombatFixture {};

TEST_F(DamageTest, TheTargetsDefenceLetsThroughAShareOfTheRawDamage) {
    struct Case {
        const char* target;
        float damage;
        float health;  // after the hit
    };
    // The striker's raw 10 stays the same for each target; only the share let through changes. A
    // defence of 50 lets through 45 percent, so 4.5 is taken and 95.5 of 100 is left.
    const Case cases[] = {
        {"bare", 10.0f, 90.0f},
        {"shield50", 4.5f, 95.5f},
        // Above 500 the formula turns negative; a blow never heals, so nothing is applied.
        {"shield600", 0.0f, 100.0f},
    };
    xEntity::eEntity* striker = Fighter("striker");
    for (const Case& c : cases) {
        xEntity::eEntity* target = Fighter(c.target);
        // The list is shared by all fighters of the fixture; cleared here, its size counts the
        // notifications of this one hit.
        heard.clear();
        Game::DamageRecord record;
        Game::ComputeDamage(striker, target, 1.0f, 0, 1.0f, record);
        EXPECT_FLOAT_EQ(record.rawDamage, 10.0f) << c.target;
        EXPECT_NEAR(record.damage, c.damage, 1e-5f) << c.target;
        // The return value tells whether anything was applied: a computed damage of 0 makes it
        // false, and the target is then not notified either.
        EXPECT_EQ(Game::ApplyDamage(record), c.damage > 0.0f) << c.target;
        EXPECT_NEAR(HealthOf(target).GetValue(), c.health, 1e-4f) << c.target;
        EXPECT_EQ(heard.size(), c.damage > 0.0f ? 1u : 0u) << c.target << ": a refused hit tells nobody";
    }
}

TEST_F(DamageTest, HitsOnHigherLevelsEarnMoreExperienceAndNeverLess) {
    xEntity::eEntity* striker = Fighter("striker");  // level 3
    xEntity::eEntity* veteran = Fighter("veteran");  // level 5
    Game::DamageRecord up;
    Game::ComputeDamage(striker, veteran, 1.0f, 0, 1.0f, up);
    // The target stands two levels above the attacker (5 against 3), which raises the factor to
    // 1.2.
    EXPECT_NEAR(up.experience, 1.2f * 1.0f * Game::LevelUpSpeed(), 1e-5f);
    Game::DamageRecord down;
    Game::ComputeDamage(veteran, striker, 1.0f, 0, 1.0f, down);
    // The same two levels downwards give 1.0 and not 0.8: the level difference can add to the
    // experience but takes nothing away.
    EXPECT_NEAR(down.experience, 1.0f * Game::LevelUpSpeed(), 1e-5f);
}

TEST_F(DamageTest, MissingStatisticsOrAZeroDivisorLeaveTheRecordAlone) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* soldier = Soldier();  // no module, no level
    // One reason to refuse per row: a target without statistics, an attacker without them, a
    // divisor of 0, and no target at all.
    for (auto [attacker, target, d] : {std::tuple{striker, soldier, 1.0f}, std::tuple{soldier, striker, 1.0f},
                                       std::tuple{striker, striker, 0.0f}, std::tuple{striker, (xEntity::eEntity*)nullptr, 1.0f}}) {
        Game::DamageRecord record;
        // A value the computation would not leave by chance: if 7 is still there, the record was
        // not written, not even cleared.
        record.damage = 7.0f;
        Game::ComputeDamage(attacker, target, d, 0, 1.0f, record);
        EXPECT_EQ(record.damage, 7.0f);
        EXPECT_EQ(record.target.Get(), nullptr);
    }
    EXPECT_FALSE(Game::DealDamage(striker, striker, 0.0f, 0, 1.0f)) << "an empty record has no target";
}

TEST_F(DamageTest, LockedHealthStillTellsTheWorldAndTheTarget) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* target = Fighter("bare");
    // The lock holds the value at 100, yet the hit counts as dealt: DealDamage answers true and
    // both the world event and the target's notification go out.
    HealthOf(target).SetLocalLock(true);
    TestSupport::EventRecorder events{7000072};
    ASSERT_TRUE(Game::DealDamage(striker, target, 1.0f, 0, 1.0f));
    EXPECT_EQ(HealthOf(target).GetValue(), 100.0f);
    EXPECT_EQ(events.received, (std::vector<int>{7000072}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].code, 69u);
    EXPECT_EQ(heard[0].attacker, striker);
}

TEST_F(DamageTest, AKillingHitIsToldInPercentOfTheMaximumAndTheDeadTakeNoMore) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* target = Fighter("bare");
    HealthOf(target).SetMax(200.0f);
    HealthOf(target).SetValue(30.0f);
    // The third argument divides the damage: 10 / 0.25 = 40, more than the 30 health left, so the
    // kill code 76 comes in place of the hurt code 69.
    ASSERT_TRUE(Game::DealDamage(striker, target, 0.25f, 0, 1.0f));  // 40 damage
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].code, 76u);
    // The amount is the whole blow against the maximum, 40 / 200 = 20 percent, and not the 30
    // health actually lost, which would be 15.
    EXPECT_NEAR(heard[0].amount, 20.0f, 1e-4f);
    Game::FindExtender<BehaviourTest::TestDeath>(target)->Die();
    EXPECT_FALSE(Game::DealDamage(striker, target, 1.0f, 0, 1.0f));
}

TEST_F(DamageTest, AHitSoundsAsTheAttackersBlowOnTheTargetsBodyThenTheTargetsCry) {
    SoundTest::SampleSounds sounds;
    ASSERT_TRUE(sounds.mounted);
    // A scene with the sound logic's extenders, which keep the instant sounds of a blow.
    Game::RegisterSound();
    // The scene is opened again after the registration, so that it has the sound extenders; the
    // fighters are defined and spawned only after that.
    OpenScene();
    GameMode(true);
    DefineFighter("loud_striker", 3, R"({"snd_props" {prop {tag "attackprop"} {val "sword"}}})");
    DefineFighter("loud_bare", 3, R"({"snd_props" {prop {tag "hitprop"} {val "metal"}} {prop {tag "cryhitprop"} {val "hero_cry"}}})");
    // The two stand at different places, so that a sound played at the attacker would fail the
    // position check below.
    xEntity::eEntity* striker = Fighter("loud_striker", Vec3(6.0f, 0.0f, 0.0f));
    xEntity::eEntity* target = Fighter("loud_bare", Vec3(0.0f, 4.0f, 0.0f));
    ASSERT_TRUE(Game::DealDamage(striker, target, 1.0f, 0, 1.0f));
    EXPECT_EQ(SoundTest::SampleSounds::Playing(), (std::vector<std::string>{"interface/click.wav", "units/hero_cry.wav"}))
        << "the sample's sword on metal, then the target's cry";
    for (const auto& sound : xScene::xSound::eSceneSound::Get()->Sounds())
        EXPECT_EQ(sound.position, target->Position()) << sound.name << " plays at the target";

    // Struck by one without a blow of its own, the target only cries.
    xScene::xSound::eSceneSound::Get()->Destroy();
    ASSERT_TRUE(Game::DealDamage(target, target, 1.0f, 0, 1.0f));
    EXPECT_EQ(SoundTest::SampleSounds::Playing(), (std::vector<std::string>{"units/hero_cry.wav"}));
}

TEST_F(DamageTest, OrdersNeedABehaviourAndAProtectOrderWithoutSensorKeeps12And18) {
    xEntity::eEntity* guard = Soldier();
    xEntity::eEntity* ward = Soldier();
    Quant(1, 16);
    // A task that may not be interrupted keeps the order pending, where it can be read.
    BehaviourOf(guard).SetStrategy(Game::AI::Behaviour::GOLEM);
    BehaviourOf(guard).ExecuteOrder(Game::AI::Order("BlockingTask", nullptr));
    ASSERT_TRUE(Game::GiveProtectOrder(guard, ward));
    const Game::AI::Order* order = BehaviourOf(guard).PendingOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->Id(), "ProtectEntityTask");
    EXPECT_EQ(order->InternalRadius(), 12.0f);
    EXPECT_EQ(order->ExternalRadius(), 18.0f);
    EXPECT_TRUE(Game::ReleaseFromOrders(guard));
    EXPECT_EQ(BehaviourOf(guard).NewStrategy(), Game::AI::Behaviour::EVERYDAY);

    Define("stone", R"({skeleton {bone "root"}})");
    xEntity::eEntity* fighter = Fighter("striker");
    // Neither a null unit nor one without a behaviour can take orders; both calls answer false.
    for (xEntity::eEntity* nobody : {static_cast<xEntity::eEntity*>(nullptr), Spawn("stone")}) {
        EXPECT_FALSE(Game::GiveProtectOrder(nobody, fighter));
        EXPECT_FALSE(Game::ReleaseFromOrders(nobody));
    }
}

}  // namespace
