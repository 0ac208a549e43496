// What a landing hit does: each logic effect through its applier, healSelf whatever its sign, and
// nothing for a dead target.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "Game/Fighting/Damage.h"
#include "Game/Fighting/LogicEffects.h"

namespace {

using Effect = Game::UnitActions::ActionLogicEffect;

// Puts chosen logic effects on a damage record, applies the record and reads the two units'
// health. Record adds the effects, then lets ComputeDamage fill in the hit; nothing is felt until
// ApplyRecordEffects or ApplyRecordList runs, so a test can change either unit in between. Both
// calls get the summoned list and return whether anything took effect.
class LogicEffectsTest : public CombatTest::CombatFixture {
protected:
    Game::DamageRecord Record(xEntity::eEntity* attacker, xEntity::eEntity* target, std::initializer_list<Effect> effects) {
        Game::DamageRecord record;
        for (const Effect& effect : effects) record.effects.Add(effect);
        Game::ComputeDamage(attacker, target, 1.0f, 0, 1.0f, record);
        return record;
    }
    static Effect Of(int kind, float value = 0.0f) {
        Effect effect;
        effect.kind = kind;
        effect.value = value;
        return effect;
    }
    Game::UnitActions::SummonedUnits summoned;
};

TEST_F(LogicEffectsTest, HealSelfHealsTheAttackerByItsShareOfTheRawDamageWhateverItsSign) {
    for (float share : {0.5f, -0.5f}) {
        xEntity::eEntity* striker = Fighter("striker");
        xEntity::eEntity* target = Fighter("bare");
        HealthOf(striker).SetValue(50.0f);
        // The hit's raw damage is 10, so a share of 0.5 or -0.5 heals 5 and takes the striker from
        // 50 to 55. With no DAMAGE effect on the record the target stays at 100.
        ASSERT_TRUE(Game::UnitActions::ApplyRecordEffects(Record(striker, target, {Of(Effect::HEAL_SELF, share)}), summoned));
        EXPECT_FLOAT_EQ(HealthOf(striker).GetValue(), 55.0f) << share;
        EXPECT_EQ(HealthOf(target).GetValue(), 100.0f) << share;
    }
}

TEST_F(LogicEffectsTest, EffectsThatTakeNoEffectLeaveTheRestToTakeEffect) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* target = Fighter("bare");
    // DAMAGE stands last, so stopping at either effect before it would leave the target at 100,
    // not 90.
    const Game::DamageRecord record = Record(striker, target, {Of(Effect::NONE), Of(Effect::KNOCKBACK), Of(Effect::DAMAGE)});
    ASSERT_TRUE(Game::UnitActions::ApplyRecordList({record}, summoned));
    EXPECT_FLOAT_EQ(HealthOf(target).GetValue(), 90.0f);

    const Game::DamageRecord nothing = Record(striker, target, {Of(Effect::NONE), Of(Effect::SUMMON)});
    EXPECT_FALSE(Game::UnitActions::ApplyRecordEffects(nothing, summoned));
    EXPECT_EQ(summoned.Size(), 0);
}

TEST_F(LogicEffectsTest, ADeadOrVanishedTargetTakesNothing) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* target = Fighter("bare");
    // The record is computed while the target lives; death comes before it is applied. A heal
    // would lift the striker from 50 to 60.
    const Game::DamageRecord record = Record(striker, target, {Of(Effect::DAMAGE), Of(Effect::HEAL_SELF, 1.0f)});
    HealthOf(striker).SetValue(50.0f);
    Game::FindExtender<BehaviourTest::TestDeath>(target)->Die();
    EXPECT_FALSE(Game::UnitActions::ApplyRecordEffects(record, summoned));
    EXPECT_EQ(HealthOf(striker).GetValue(), 50.0f) << "no heal from a hit that did not land";
    Game::DamageRecord empty;
    EXPECT_FALSE(Game::UnitActions::ApplyRecordEffects(empty, summoned));
}

}  // namespace
