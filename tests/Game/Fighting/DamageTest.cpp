// The damage of one attack: the computation from both sides' statistics and levels, what its
// application takes and tells, and the orders that make a unit fight or guard.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "CombatFixture.h"
#include "Game/AI/Behaviour/ForcedOrders.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Fighting/Damage.h"
#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/SoundGroupMap.h"
#include "Game/Units/Unit.h"
#include "support/SampleData.h"
#include "tests/support/EventRecorder.h"

namespace {

using CombatTest::CombatFixture;

class DamageTest : public CombatFixture {};

TEST_F(DamageTest, TheTargetsDefenceLetsThroughAShareOfTheRawDamage) {
    struct Case {
        const char* target;
        float damage;
        float health;  // after the hit
    };
    const Case cases[] = {
        {"bare", 10.0f, 90.0f},
        {"shield50", 4.5f, 95.5f},
        // Above 500 the formula turns negative; a blow never heals, so nothing is applied.
        {"shield600", 0.0f, 100.0f},
    };
    xEntity::eEntity* striker = Fighter("striker");
    for (const Case& c : cases) {
        xEntity::eEntity* target = Fighter(c.target);
        heard.clear();
        Game::DamageRecord record;
        Game::ComputeDamage(striker, target, 1.0f, 0, 1.0f, record);
        EXPECT_FLOAT_EQ(record.rawDamage, 10.0f) << c.target;
        EXPECT_NEAR(record.damage, c.damage, 1e-5f) << c.target;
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
    EXPECT_NEAR(up.experience, 1.2f * 1.0f * Game::LevelUpSpeed(), 1e-5f);
    Game::DamageRecord down;
    Game::ComputeDamage(veteran, striker, 1.0f, 0, 1.0f, down);
    EXPECT_NEAR(down.experience, 1.0f * Game::LevelUpSpeed(), 1e-5f);
}

TEST_F(DamageTest, MissingStatisticsOrAZeroDivisorLeaveTheRecordAlone) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* soldier = Soldier();  // no module, no level
    for (auto [attacker, target, d] : {std::tuple{striker, soldier, 1.0f}, std::tuple{soldier, striker, 1.0f},
                                       std::tuple{striker, striker, 0.0f}, std::tuple{striker, (xEntity::eEntity*)nullptr, 1.0f}}) {
        Game::DamageRecord record;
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
    ASSERT_TRUE(Game::DealDamage(striker, target, 0.25f, 0, 1.0f));  // 40 damage
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].code, 76u);
    EXPECT_NEAR(heard[0].amount, 20.0f, 1e-4f);
    Game::FindExtender<BehaviourTest::TestDeath>(target)->Die();
    EXPECT_FALSE(Game::DealDamage(striker, target, 1.0f, 0, 1.0f));
}

// What the sound description was asked to play, at which entity.
std::vector<std::pair<xEntity::eEntity*, string>>& Played() {
    static std::vector<std::pair<xEntity::eEntity*, string>> played;
    return played;
}

TEST_F(DamageTest, AHitSoundsAsTheAttackersBlowOnTheTargetsBodyThenTheTargetsCry) {
    ASSERT_TRUE(TestSupport::MountSampleData());
    Game::Sound::GlobalSoundDesc catalogue;
    catalogue.InitLoad();
    Game::Sound::GlobalSoundDesc::SetInstance(&catalogue);
    Game::Sound::SetSoundDescription([](xEntity::eEntity* entity, const string& sound) { Played().push_back({entity, sound}); });
    Utility::RegisterEntityExtender<Game::Sound::SoundGroupMap>();
    for (const char* type : {"loud_striker", "loud_bare"}) DefineFighter(type, 3, R"({"soundgroupmap"})");
    xEntity::eEntity* striker = Fighter("loud_striker");
    xEntity::eEntity* target = Fighter("loud_bare");
    Game::Sound::SoundGroupMap* blows = Game::Sound::SoundGroupMap::Find(striker);
    Game::Sound::SoundGroupMap* body = Game::Sound::SoundGroupMap::Find(target);
    ASSERT_NE(blows, nullptr);
    ASSERT_NE(body, nullptr);
    blows->Set(eTag("attackprop"), eTag("axe"));
    body->Set(eTag("hitprop"), eTag("stone"));
    body->Set(eTag("cryhitprop"), eTag("ouch"));
    Played().clear();
    ASSERT_TRUE(Game::DealDamage(striker, target, 1.0f, 0, 1.0f));
    EXPECT_EQ(Played(), (std::vector<std::pair<xEntity::eEntity*, string>>{{target, "axe_stone"}, {target, "ouch"}}));

    // Without an attacker's blow only the cry is heard; with the sounds off, nothing.
    blows->Set(eTag("attackprop"), eTag());
    Played().clear();
    ASSERT_TRUE(Game::DealDamage(striker, target, 1.0f, 0, 1.0f));
    EXPECT_EQ(Played(), (std::vector<std::pair<xEntity::eEntity*, string>>{{target, "ouch"}}));
    Game::Sound::SetSoundDescription(nullptr);
    Played().clear();
    ASSERT_TRUE(Game::DealDamage(striker, target, 1.0f, 0, 1.0f));
    EXPECT_TRUE(Played().empty());
    Game::Sound::GlobalSoundDesc::SetInstance(nullptr);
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
    for (xEntity::eEntity* nobody : {static_cast<xEntity::eEntity*>(nullptr), Spawn("stone")}) {
        EXPECT_FALSE(Game::GiveProtectOrder(nobody, fighter));
        EXPECT_FALSE(Game::ReleaseFromOrders(nobody));
    }
}

}  // namespace
