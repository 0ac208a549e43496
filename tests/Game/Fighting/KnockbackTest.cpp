// A knocked-back unit: one synchronised draw gives the force; the hit's damage waits for the
// landing while nothing lowers the unit's health in the air; a unit that may not be knocked back
// takes the damage at once; a second knock-back of the same hit or during the flight is refused; a
// unit that dies in the air lands and finishes at once; a unit in the air saved and loaded writes
// the same text and finishes as an uninterrupted one does; a unit saved before its throw gets
// everything back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CombatFixture.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/Fighting/Damage.h"
#include "Game/Fighting/Knockback.h"
#include "Game/Fighting/LogicEffects.h"
#include "Game/RPG/PerksDB.h"
#include "Game/Units/Unit.h"
#include "Game/Weapon/Missile.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"
#include "engine/dda/CallRequest.h"
#include "engine/dda/Value.h"
#include "engine/entity/Physics.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "tests/support/SdlRoundTrip.h"

namespace {

using Effect = Game::UnitActions::ActionLogicEffect;

// Takes a unit through the phases of a knock-back. A hit's effects, or a direct Start, make it
// active, lock its level and behaviour and hold its health; the "MASS_FLY" animation notification
// puts it in the air; quanta carry it down, where the hit's damage is applied; "stand_ready" ends
// it. The tests send those notifications themselves, in that order, and check the locks and bounds
// between the steps. Death or a load from a save ends the sequence without "stand_ready". The
// perks and the synchronised random generator are shared static state, which SetUp puts in a known
// condition.
constexpr const char* PERKS = R"(<Perks>
    <Perk><s_name>test_knockback</s_name><Effect><s_type>knockback</s_type></Effect></Perk>
    <Perk><s_name>stone</s_name><Effect><s_type>imunity2knockback</s_type></Effect></Perk>
</Perks>)";

class KnockbackTest : public CombatTest::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Game::RegisterKnockback();
        perks.LoadFromRoot(UnitsTest::Document(PERKS)->GetRoot());
        Game::PerksDB::SetInstance(&perks);
        // Fills the table the base fixture has already made the current one, so no second
        // SetInstance is needed. The knight and the footman have no defence, so the striker's 10
        // arrives in full.
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G>
            <Unit type="striker" maxHealth="100" dps_hth="10" dps_range="4"/>
            <Unit type="knight" maxHealth="100"/>
            <Unit type="footman" maxHealth="100"/></G></P>)")
                               ->GetRoot());
        // Beside what other fighters have, the knight gets a rigid body to be thrown, the
        // knockback extender, and mana, whose lower bound is checked after a landing.
        Define("knight", R"({skeleton {bone "root" {bone "chest_fx_point"} {bone "head_fx_point"}}}
            {physics {rigid} {mass 100}}
            {extenders {"ideath.testdeath"} {"behaviour.testbehaviour"} {"health" {value_new {max 100.0} {current 100.0}}}
                       {"rpgmodule"} {"level" {maxlevel 10} {currentlevel 3}} {"notify_log"} {"knockback"}
                       {"mana" {value_new {max 100.0} {current 50.0}}}})");
        // A fixed state makes the drawn force the same on each run.
        xRnd::synced.SetState(20261213);
        xRnd::randomizer = &xRnd::synced;
    }
    void TearDown() override {
        // The perks are a member of this fixture and go away with it, so the static pointer to
        // them has to be cleared first.
        Game::PerksDB::SetInstance(nullptr);
        CombatFixture::TearDown();
    }
    static Game::DamageRecord Hit(xEntity::eEntity* attacker, xEntity::eEntity* target, std::initializer_list<int> kinds) {
        return CombatTest::HitRecord(attacker, target, kinds);
    }
    // Sends the record through the same effect processing as a real hit; false means that no
    // effect took hold, as with a knock-back refused during another. The list of summoned units is
    // needed by the call and dropped afterwards.
    bool Apply(const Game::DamageRecord& record) {
        Game::UnitActions::SummonedUnits summoned;
        return Game::UnitActions::ApplyRecordEffects(record, summoned);
    }
    // Dereferences without a check, so the unit has to carry the knockback extender: of the
    // fighters here, the knight and the footman.
    static Game::Knockback& KnockbackOf(xEntity::eEntity* unit) { return *Game::Knockback::FromEntity(unit); }
    static void Animation(xEntity::eEntity* unit, const char* tag) { Game::Animation::WorkNotify(eTag(tag), 0).Send(unit); }
    // Quanta until the unit lands (at most 10 s).
    static int UntilLanded(xEntity::eEntity* unit) {
        // The count starts at 1 and the state is read after the quantum, so a landing gives at
        // least 1 and a timeout gives -1. Callers therefore test for more than 0.
        for (int i = 1; i <= 700; ++i) {
            Quant();
            if (!KnockbackOf(unit).IsFlying()) return i;
        }
        return -1;
    }

    Game::PerksDB perks;
};

TEST_F(KnockbackTest, OneSynchronisedDrawGivesTheForceAwayFromTheAttacker) {
    xEntity::eEntity* striker = Fighter("striker");
    // With the attacker at the origin the offset (3, 4) has length 5, which gives the horizontal
    // direction (0.6, 0.8). The added upward 1 is as long as that, so the unit is thrown at 45
    // degrees.
    xEntity::eEntity* knight = Fighter("knight", Vec3(3.0f, 4.0f, 0.0f));
    // A copy of the generator: drawing from it foretells the next value without moving the shared
    // one, whose counter is checked below.
    xRnd::eGenerator probe = xRnd::synced;
    // The factor is 500 / 2^24, which spreads the draw over the 500 above the least force: a draw
    // of 2^23 gives 300 + 250 = 550.
    const float force = 300.0f + static_cast<float>(probe.Next()) * 2.9802322e-5f;
    const uint32_t before = xRnd::synced.Counter();
    ASSERT_TRUE(Apply(Hit(striker, knight, {Effect::KNOCKBACK})));
    EXPECT_EQ(xRnd::synced.Counter(), before + 1) << "one draw, nothing else draws";
    EXPECT_EQ(xRnd::std.Counter(), 0u);
    ASSERT_TRUE(KnockbackOf(knight).IsActive());
    const Vec3 impulse = KnockbackOf(knight).GetImpulseOrLastPos();
    EXPECT_NEAR(impulse.Length(), force, 1e-2f);
    EXPECT_GE(force, 300.0f);
    EXPECT_LT(force, 800.0f);
    // u = (0.6, 0.8, 1) normalised.
    EXPECT_NEAR(impulse.x / force, 0.6f / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(impulse.y / force, 0.8f / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(impulse.z / force, 1.0f / std::sqrt(2.0f), 1e-5f);
}

TEST_F(KnockbackTest, DamageAndKnockbackDamagesOnLandingAndNothingLowersHealthInTheAir) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* knight = Fighter("knight", Vec3(5.0f, 0.0f, 0.0f));
    HealthOf(knight).SetValue(80.0f);
    // The knock-back stands twice in the record; the second is refused, and the damage must still
    // come only once.
    ASSERT_TRUE(Apply(Hit(striker, knight, {Effect::DAMAGE, Effect::KNOCKBACK, Effect::KNOCKBACK})));
    EXPECT_EQ(HealthOf(knight).GetValue(), 80.0f) << "nothing before the landing";
    EXPECT_TRUE(Game::FindExtender<Game::Level>(knight)->IsLocked());
    EXPECT_FALSE(Apply(Hit(striker, knight, {Effect::KNOCKBACK}))) << "in the middle of a knock-back already";

    Animation(knight, "MASS_FLY");
    ASSERT_TRUE(KnockbackOf(knight).IsFlying());
    // Checked before any quantum: the notification itself lifts the unit by exactly 1, while the
    // impulse waits for the next step of the body.
    EXPECT_EQ(knight->Position().z, 1.0f) << "raised by 1";
    Quant();
    EXPECT_GT(knight->Position().z, 1.0f) << "the held impulse was given at the body's step";
    EXPECT_GT(knight->Position().x, 5.0f);
    // An arrow in the air lowers nothing.
    Apply(Hit(striker, knight, {Effect::DAMAGE}));
    EXPECT_EQ(HealthOf(knight).GetValue(), 80.0f);

    ASSERT_GT(UntilLanded(knight), 0);
    EXPECT_EQ(knight->Position().z, 0.0f);
    EXPECT_FALSE(xEntity::Extender<xEntity::xPhysics::eSimulator>(knight)->Simulated());
    // 80 - 10: neither the repeated knock-back nor the hit taken in the air has added a second
    // loss.
    EXPECT_FLOAT_EQ(HealthOf(knight).GetValue(), 70.0f) << "the hit's damage, once, on landing";
    // In the air the health was held by its lower bound; left raised, it would keep the unit from
    // losing health ever after.
    EXPECT_EQ(HealthOf(knight).GetBounds().Min(), 0.0f);
    EXPECT_FALSE(Game::FindExtender<Game::Level>(knight)->IsLocked());
    // Landing gives back the level and the health bound, but the behaviour stays locked until the
    // "stand_ready" notification, so that the unit does not act while lying down.
    EXPECT_TRUE(KnockbackOf(knight).IsActive()) << "until it stands up";
    EXPECT_TRUE(BehaviourOf(knight).IsLocked());
    Animation(knight, "stand_ready");
    EXPECT_FALSE(KnockbackOf(knight).IsActive());
    EXPECT_FALSE(BehaviourOf(knight).IsLocked());
}

TEST_F(KnockbackTest, AnArrowCarryingDamageAndKnockbackThrowsTheUnitWhichIsDamagedOnLanding) {
    Game::RegisterMissiles();
    Define("arrow", R"({skeleton {bone "root"}} {extenders {"missile"}})");
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* knight = Fighter("knight", Vec3(20.0f, 0.0f, 0.0f));
    xEntity::eEntity* arrow = Spawn("arrow");
    // The arrow is deleted when it arrives, and the plain pointer is then stale. The soft link
    // turns null instead, which both ends the loop and proves the arrival.
    const eSoftLink<xEntity::eEntity> flying(arrow);
    Game::Missile::FromEntity(arrow)->Setup(Vec3(), knight, {Hit(striker, knight, {Effect::DAMAGE, Effect::KNOCKBACK})}, 10.0f);
    // At speed 10 a step of 0.1 covers 1, so the 20 to the knight take about 20 steps; 100 is only
    // a limit against an endless loop.
    for (int i = 0; i < 100 && flying.Get(); ++i) Game::Missile::FromEntity(flying.Get())->Step(0.1f);
    ASSERT_EQ(flying.Get(), nullptr) << "the arrow arrived";
    EXPECT_TRUE(KnockbackOf(knight).IsActive());
    EXPECT_EQ(HealthOf(knight).GetValue(), 100.0f);
    Animation(knight, "MASS_FLY");
    ASSERT_GT(UntilLanded(knight), 0);
    EXPECT_FLOAT_EQ(HealthOf(knight).GetValue(), 90.0f);
}

TEST_F(KnockbackTest, AUnitThatMayNotBeKnockedBackTakesTheDamageAtOnceWithoutADraw) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* knight = Fighter("knight", Vec3(5.0f, 0.0f, 0.0f));
    Game::RPGModule::Find(knight)->AddPerk(eTag("stone"));
    const uint32_t before = xRnd::synced.Counter();
    ASSERT_TRUE(Apply(Hit(striker, knight, {Effect::DAMAGE, Effect::KNOCKBACK})));
    EXPECT_FLOAT_EQ(HealthOf(knight).GetValue(), 90.0f);
    EXPECT_FALSE(KnockbackOf(knight).IsActive());
    // Whether the unit may be thrown is decided before the draw. A draw for a refused throw would
    // shift the synchronised values that come after it.
    EXPECT_EQ(xRnd::synced.Counter(), before);
}

TEST_F(KnockbackTest, AUnitThatDiesInTheAirLandsAndFinishesAtOnceAndADeadOneIsNotThrown) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* knight = Fighter("knight", Vec3(5.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Apply(Hit(striker, knight, {Effect::DAMAGE, Effect::KNOCKBACK})));
    Animation(knight, "MASS_FLY");
    Quant();
    // Death in flight does not stop the flight: the unit still has to come down, and only the
    // landing ends the knock-back, without "stand_ready".
    Game::FindExtender<BehaviourTest::TestDeath>(knight)->Die();
    ASSERT_GT(UntilLanded(knight), 0);
    EXPECT_FALSE(KnockbackOf(knight).IsActive()) << "no standing up for the dead";
    EXPECT_EQ(knight->Position().z, 0.0f);
    EXPECT_EQ(HealthOf(knight).GetBounds().Min(), 0.0f);

    // Start itself refuses the dead, so the rule also holds for callers that do not come through a
    // hit's effects.
    EXPECT_FALSE(KnockbackOf(knight).Start(Vec3(300.0f, 0.0f, 300.0f), Hit(striker, knight, {Effect::DAMAGE})));
}

// The editor's "Fly" throws with its force (by default (100, -300, 300)) and a hit without effects,
// and answers false where a throw cannot begin.
TEST_F(KnockbackTest, TheEditorsFlyThrowsWithItsForceAndAnswersWhetherItBegan) {
    xEntity::eEntity* knight = Fighter("knight");
    xDda::eValue answer;
    // The empty argument list leaves the force at its default. The call's own result says only
    // that the function was found and run; whether the throw began is in the answer.
    ASSERT_TRUE(xDda::CallFunction(KnockbackOf(knight), "Fly", {}, &answer));
    bool began = false;
    ASSERT_TRUE(answer.Get(began));
    EXPECT_TRUE(began);
    EXPECT_TRUE(KnockbackOf(knight).IsActive());
    Animation(knight, "MASS_FLY");
    Quant();
    EXPECT_TRUE(KnockbackOf(knight).IsFlying());
    ASSERT_GT(UntilLanded(knight), 0);

    xEntity::eEntity* squire = Fighter("knight", Vec3(5.0f, 0.0f, 0.0f));
    Game::FindExtender<BehaviourTest::TestDeath>(squire)->Die();
    ASSERT_TRUE(xDda::CallFunction(KnockbackOf(squire), "Fly", {xDda::eValue::Of(Vec3(0.0f, 0.0f, 500.0f))}, &answer));
    // `began` is still true from the first throw, so the false expected below can only come from
    // this answer.
    ASSERT_TRUE(answer.Get(began));
    EXPECT_FALSE(began) << "the dead are not thrown";
}

TEST_F(KnockbackTest, AUnitInTheAirSavedAndLoadedWritesTheSameAndFinishesAsAnUninterruptedOne) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* saved = Fighter("knight", Vec3(5.0f, 0.0f, 0.0f));
    xEntity::eEntity* twin = Fighter("knight", Vec3(5.0f, 20.0f, 0.0f));
    for (xEntity::eEntity* knight : {saved, twin}) {
        // Started directly with a fixed impulse and not through a hit, whose force is drawn: both
        // units fly the same path, 20 apart, and can be compared at the end.
        ASSERT_TRUE(KnockbackOf(knight).Start(Vec3(300.0f, 0.0f, 300.0f), Hit(striker, knight, {Effect::DAMAGE, Effect::KNOCKBACK})));
        Animation(knight, "MASS_FLY");
    }
    Quant(3);
    ASSERT_TRUE(KnockbackOf(saved).IsFlying());

    // The extender alone, against its definition.
    std::string text;
    // Without a definition to compare with, the extender writes its state in full; the text must
    // show both the flight and the effects of the hit still to be applied.
    EXPECT_TRUE(RoundTrip(KnockbackOf(saved), static_cast<const Game::Knockback*>(nullptr), &text));
    EXPECT_NE(text.find("{flying"), std::string::npos) << text;
    EXPECT_NE(text.find("logic_effects"), std::string::npos) << text;

    // The whole unit: stored, gone, loaded again under its id, stored again alike.
    auto store = [](xEntity::eEntity*& entity, xIo::xSdl::eWriter& w) { entity->Store(w); };
    xEntity::eEntity* original = saved;
    const std::string first = TestSupport::SdlStoreText(original, store);
    Game::DeleteEntity(saved);
    // A quantum lets the deletion take effect before the unit is loaded under the same id. From
    // here on `saved` and `original` must not be used.
    Quant();
    auto reader = xIo::xSdl::eReader::FromText(first, "<saved unit>");
    // The stored text wraps the unit in a block, which has to be entered before LoadEntity reads
    // its contents.
    reader.EnterBlock();
    xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(TestSupport::SdlStoreText(loaded, store), first);

    // The loaded unit is put down at its next quant; the twin flies on and lands.
    Quant();
    EXPECT_FALSE(KnockbackOf(loaded).IsActive());
    ASSERT_GT(UntilLanded(twin), 0);
    // Only the twin needs the notification; the loaded unit has ended its knock-back by itself,
    // with the damage applied.
    Animation(twin, "stand_ready");
    for (xEntity::eEntity* knight : {loaded, twin}) {
        EXPECT_FALSE(KnockbackOf(knight).IsActive());
        EXPECT_FLOAT_EQ(HealthOf(knight).GetValue(), 90.0f);
        EXPECT_EQ(HealthOf(knight).GetBounds().Min(), 0.0f);
        EXPECT_EQ(Game::Mana::Find(knight)->GetBounds().Min(), 0.0f);
        EXPECT_FALSE(Game::FindExtender<Game::Level>(knight)->IsLocked());
        EXPECT_FALSE(BehaviourOf(knight).IsLocked());
        EXPECT_EQ(knight->Position().z, 0.0f);
        EXPECT_FALSE(xEntity::Extender<xEntity::xPhysics::eSimulator>(knight)->Simulated());
    }
}

TEST_F(KnockbackTest, AUnitSavedBeforeItsThrowGetsEverythingBackAfterTheLoad) {
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* knight = Fighter("knight", Vec3(5.0f, 0.0f, 0.0f));
    HealthOf(knight).SetValue(60.0f);
    ASSERT_TRUE(Apply(Hit(striker, knight, {Effect::DAMAGE, Effect::KNOCKBACK})));
    // While the knock-back is active the lower bound stands at the current value, 60. That is what
    // keeps health from falling, and it is also what the save contains.
    EXPECT_EQ(HealthOf(knight).GetBounds().Min(), 60.0f);

    auto store = [](xEntity::eEntity*& entity, xIo::xSdl::eWriter& w) { entity->Store(w); };
    const std::string first = TestSupport::SdlStoreText(knight, store);
    Game::DeleteEntity(knight);
    Quant();
    auto reader = xIo::xSdl::eReader::FromText(first, "<saved unit>");
    reader.EnterBlock();
    xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    ASSERT_NE(loaded, nullptr);
    Quant();
    EXPECT_FALSE(KnockbackOf(loaded).IsActive());
    EXPECT_EQ(HealthOf(loaded).GetBounds().Min(), 0.0f) << "not held at its value for good";
    // 60 - 10. The bound has to be back at 0 before the damage is applied, or the value would stop
    // at 60.
    EXPECT_FLOAT_EQ(HealthOf(loaded).GetValue(), 50.0f) << "the hit is not lost";
    EXPECT_FALSE(Game::FindExtender<Game::Level>(loaded)->IsLocked());
    EXPECT_FALSE(BehaviourOf(loaded).IsLocked());
}

// A loaded unit's behaviour ticks with the knock-back's reason set: the knock-back's end and the
// tick together unlock the behaviour and the unit's interaction once; a reason left without a
// knock-back running is given back by the tick.
TEST_F(KnockbackTest, ATickingBehaviourIsUnlockedOnceWhenItsKnockbackIsOver) {
    // Like the knight, but with the unit extender, which holds the interaction lock this test
    // reads.
    Define("footman", R"({skeleton {bone "root" {bone "chest_fx_point"} {bone "head_fx_point"}}}
        {physics {rigid} {mass 100}}
        {extenders {"ideath.testdeath"} {"behaviour.testbehaviour"} {"health" {value_new {max 100.0} {current 100.0}}}
                   {"rpgmodule"} {"level" {maxlevel 10} {currentlevel 3}} {"notify_log"} {"knockback"} {"unit"}
                   {"mana" {value_new {max 100.0} {current 50.0}}}})");
    xEntity::eEntity* striker = Fighter("striker");
    xEntity::eEntity* thrown = Fighter("footman", Vec3(5.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Apply(Hit(striker, thrown, {Effect::DAMAGE, Effect::KNOCKBACK})));
    Animation(thrown, "MASS_FLY");
    Quant(2);
    ASSERT_TRUE(KnockbackOf(thrown).IsFlying());
    ASSERT_FALSE(Game::Unit::FromEntity(thrown)->CanInteract());

    auto store = [](xEntity::eEntity*& entity, xIo::xSdl::eWriter& w) { entity->Store(w); };
    const std::string saved = TestSupport::SdlStoreText(thrown, store);
    Game::DeleteEntity(thrown);
    Quant();
    // Capturing begins before the load, so a message about a double unlock is caught from the load
    // as well as from the quanta after it.
    xConsole::eCapture console;
    auto reader = xIo::xSdl::eReader::FromText(saved, "<saved unit>");
    reader.EnterBlock();
    xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(BehaviourOf(loaded).IsLocked());
    // Within these quanta both the ending knock-back and the behaviour's tick could release the
    // lock; whichever comes second must find nothing left to release.
    Quant(5);
    EXPECT_FALSE(KnockbackOf(loaded).IsActive());
    EXPECT_FALSE(BehaviourOf(loaded).IsLocked());
    EXPECT_TRUE(Game::Unit::FromEntity(loaded)->CanInteract());
    EXPECT_EQ(console.Text().find("twice"), std::string::npos) << "nothing unlocked twice: " << console.Text();

    // The reason alone, as an older save may hold it, with the interaction locked.
    Game::Unit::FromEntity(loaded)->LockInteract();
    LoadInto(BehaviourOf(loaded), "{lock 1}");
    ASSERT_TRUE(BehaviourOf(loaded).IsLocked());
    Quant();
    EXPECT_FALSE(BehaviourOf(loaded).IsLocked());
    EXPECT_TRUE(Game::Unit::FromEntity(loaded)->CanInteract());
    Quant(2);
    EXPECT_EQ(console.Text().find("twice"), std::string::npos) << console.Text();

    // A stun beside it keeps the unit still.
    LoadInto(BehaviourOf(loaded), "{lock 3}");
    Quant();
    EXPECT_EQ(BehaviourOf(loaded).LockReasons(), unsigned(Game::AI::Behaviour::LOCK_STUN));
}

}  // namespace
