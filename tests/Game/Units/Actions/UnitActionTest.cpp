// One unit's action record: the cool-down, the start tests that catch real faults (a heal at full
// health, the target groups, the summon cap), the launch bones of towers and the number of
// missiles thrown, the area's targets, and the saved form.
#include "Game/Units/Actions/UnitAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Units/Actions/MissileLaunch.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Bone.h"
#include "tests/Game/Units/Actions/ActionsFixture.h"
#include "tests/support/SdlRoundTrip.h"

namespace {

using Game::UnitActions::UnitAction;

// Each test gets a red caster, a blue enemy one unit away along x and a red friend one unit away
// along y, so both are near the caster and differ by kingdom. Record builds a separate action for
// each call, so a cool-down or pet set on one does not reach another.
class UnitActionTest : public ActionsTest::ActionsFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, as Soldier and db belong to the base fixture.
        ActionsFixture::SetUp();
        hero = Soldier("trooper", "red");
        enemy = Soldier("villager", "blue", Vec3(1.0f, 0.0f, 0.0f));
        friendly = Soldier("villager", "red", Vec3(0.0f, 1.0f, 0.0f));
    }
    // The name must be in db: the result of Find goes to the action without a check.
    UnitAction Record(const char* name) const { return UnitAction(db.Find(eTag(name))); }

    xEntity::eEntity* hero = nullptr;
    xEntity::eEntity* enemy = nullptr;
    xEntity::eEntity* friendly = nullptr;
};

// Two actions that differ in cool-down go through the same Apply: the first is free again with no
// time played, the second only after its three seconds.
TEST_F(UnitActionTest, ACoolDownOfZeroFreesTheActionAtOnce) {
    UnitAction quick = Record("quick");
    std::vector<xEntity::eEntity*> missiles;
    ASSERT_TRUE(quick.Apply(hero, enemy, missiles));
    EXPECT_FALSE(quick.IsCoolingDown());
    float score = 0.0f;
    EXPECT_TRUE(quick.CanStart(hero, enemy, score));

    UnitAction slash = Record("slash");
    slash.Apply(hero, enemy, missiles);
    EXPECT_TRUE(slash.IsCoolingDown());
    // 187 quanta would give 2992 ms, still short of three seconds; the 188th passes the end.
    Quant(188, 16);  // 3.008 s
    EXPECT_FALSE(slash.IsCoolingDown());
}

// The same action and caster meet three targets: a friend at full health, the friend once wounded,
// and an enemy. Only the wounded friend may be healed.
TEST_F(UnitActionTest, AHealCannotStartOnAUnitAtFullHealthAndHealsAWoundedOne) {
    UnitAction mend = Record("mend");
    float score = 0.0f;
    EXPECT_FALSE(mend.CanStart(hero, friendly, score));
    // The score began at 0, so the -1 was written by the refusal.
    EXPECT_EQ(score, -1.0f);
    HealthOf(friendly).SetValue(40.0f);
    EXPECT_TRUE(mend.CanStart(hero, friendly, score));
    EXPECT_FALSE(mend.CanStart(hero, enemy, score)) << "an enemy is no target of a heal";
    std::vector<xEntity::eEntity*> missiles;
    mend.Apply(hero, friendly, missiles);
    // Only the rise is checked, so the amount of the heal can change without breaking this test.
    EXPECT_GT(HealthOf(friendly).GetValue(), 40.0f);
}

// CheckTarget is asked directly, without the other start tests. An enemy gives a positive score; a
// friend and the caster itself are refused, and -1 overwrites the positive score left from the
// first call.
TEST_F(UnitActionTest, TheTargetGroupsTellFriendsFromFoes) {
    UnitAction slash = Record("slash");
    float score = 0.0f;
    EXPECT_TRUE(slash.CheckTarget(hero, enemy, score));
    EXPECT_GT(score, 0.0f);
    EXPECT_FALSE(slash.CheckTarget(hero, friendly, score));
    EXPECT_FALSE(slash.CheckTarget(hero, hero, score));
    EXPECT_EQ(score, -1.0f);
}

// The word "missile" holds an l of its own, followed by e, yet "p_missile_l1" gives 1, so that l
// does not settle the level. A name without a digit after its l gives 0, and text after the digit,
// as in "_l2_a", changes nothing.
TEST_F(UnitActionTest, TheLevelOfALaunchBoneIsTheDigitAfterTheFirstL) {
    const struct {
        const char* name;
        int level;
    } cases[] = {{"p_missile", 0}, {"p_missile_l0", 0}, {"p_missile_l1", 1}, {"p_missile_l2_a", 2}, {"p_missile_lx", 0}};
    for (const auto& c : cases) EXPECT_EQ(Game::UnitActions::LaunchBoneLevel(c.name), c.level) << c.name;
}

// The bones of levels 1 and 2 hang below "top", so the search has to go deeper than the root's
// children. Level 1 takes l0 and l1 and leaves out l2; level 0 takes l0 alone.
TEST_F(UnitActionTest, ATowerAtUpgradeOneThrowsFromItsBonesOfLevelsZeroAndOne) {
    Define("tower_bones", R"({skeleton {bone "root" {bone "p_missile_l0"} {bone "top" {bone "p_missile_l1"} {bone "p_missile_l2"}}}})");
    xEntity::eEntity* tower = Spawn("tower_bones");
    std::vector<std::string> names;
    for (const xBone::eBone* bone : Game::UnitActions::CollectLaunchBones(tower->Skeleton(), 1)) names.push_back(bone->Name().str());
    EXPECT_EQ(names, (std::vector<std::string>{"p_missile_l0", "p_missile_l1"}));
    EXPECT_EQ(Game::UnitActions::CollectLaunchBones(tower->Skeleton(), 0).size(), 1u) << "building or upgrading to level 1";
}

// The number thrown is the smaller of the guns and the usable bones. This tower has two bones of
// level 0, "p_missile" and "p_missile_l0", and its l1 bone does not count, so three guns give two
// missiles.
TEST_F(UnitActionTest, GunsCountThreeOnACasterWithTwoLaunchBonesThrowsTwo) {
    Define("tower", R"({skeleton {bone "root" {bone "p_missile"} {bone "p_missile_l0"} {bone "p_missile_l1"}}}
        {extenders {"building"} {"health" {value_new {max 100.0} {current 100.0}}}})");
    xEntity::eEntity* tower = Spawn("tower");
    // Construction is ended first, so that the count is that of a finished tower.
    Game::Building::FromEntity(tower)->FinishConstruction();
    ASSERT_FALSE(Game::Building::FromEntity(tower)->InBuild());
    std::vector<Game::DamageRecord> records(1);
    records[0].target = enemy;
    std::vector<xEntity::eEntity*> missiles;
    Game::UnitActions::SpawnMissiles(tower, enemy, 3, records, *db.Find(eTag("shot")), missiles);
    ASSERT_EQ(missiles.size(), 2u);
    for (xEntity::eEntity* missile : missiles) EXPECT_TRUE(Game::Missile::FromEntity(missile)->IsActive());
    // A unit throws from its one bone "p_missile" only.
    DefineSoldier("archer", R"({bone "p_missile"} {bone "p_missile_l0"})");
    // Emptied so that the next count covers the archer's throw alone.
    missiles.clear();
    Game::UnitActions::SpawnMissiles(Soldier("archer", "red"), enemy, 3, records, *db.Find(eTag("shot")), missiles);
    EXPECT_EQ(missiles.size(), 1u);
}

// Apply only launches: the target keeps its 100 health until the missile has been stepped to its
// end.
TEST_F(UnitActionTest, ARangedActionThrowsItsMissileThatHitsOnArrival) {
    DefineSoldier("archer", R"({bone "p_missile"})");
    xEntity::eEntity* archer = Soldier("archer", "red");
    UnitAction shot = Record("shot");
    std::vector<xEntity::eEntity*> missiles;
    ASSERT_TRUE(shot.Apply(archer, enemy, missiles));
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(HealthOf(enemy).GetValue(), 100.0f) << "not before it lands";
    // At most 20 steps of 0.1 s, two seconds of flight. The loop ends once the missile is deleted,
    // so a spent missile is not stepped again, and a missile that never lands fails the test
    // instead of hanging it.
    for (int i = 0; i < 20 && !missiles[0]->Deleted(); ++i) Game::Missile::FromEntity(missiles[0])->Step(0.1f);
    EXPECT_LT(HealthOf(enemy).GetValue(), 100.0f);
}

// The far villager stands 30 units off and is left out. The friend is taken too, and the enemy
// appears once although it is also the target passed in. The caster is returned as well as listed
// first.
TEST_F(UnitActionTest, AnAreaAroundTheCasterTakesTheCasterAndTheEnemiesInsideItOnlyOnce) {
    xEntity::eEntity* far = Soldier("villager", "blue", Vec3(30.0f, 0.0f, 0.0f));
    UnitAction blast = Record("blast");
    std::vector<xEntity::eEntity*> targets;
    EXPECT_EQ(blast.CollectAreaTargets(hero, enemy, targets), hero);
    // The comparison fixes the order as well as the members.
    EXPECT_EQ(targets, (std::vector<xEntity::eEntity*>{hero, friendly, enemy}));
    (void)far;
    xEntity::eEntity* stateless = Fighter("villager");
    EXPECT_EQ(blast.CollectAreaTargets(stateless, enemy, targets), nullptr) << "a caster without a kingdom";
    // The list still held three units from the call before, so a refused caster also clears it.
    EXPECT_TRUE(targets.empty());
}

// The static data is found again in db by name, which is why Load needs db and is wrapped in a
// lambda. No time is played between Apply and the save, so the full three seconds are still left.
TEST_F(UnitActionTest, ARecordKeepsItsCoolDownAndLivePetsThroughTheSavedForm) {
    UnitAction slash = Record("slash");
    slash.AddPet(enemy);
    slash.AddPet(friendly);
    std::vector<xEntity::eEntity*> missiles;
    slash.Apply(hero, enemy, missiles);
    UnitAction loaded;
    auto store = [](UnitAction& a, xIo::xSdl::eWriter& w) { a.Store(w); };
    auto load = [this](UnitAction& a, xIo::xSdl::eReader& r) { a.Load(r, db); };
    std::string text;
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(slash, loaded, store, load, &text));
    EXPECT_EQ(loaded.GetStaticData(), db.Find(eTag("slash")));
    EXPECT_EQ(loaded.GetPets().Size(), 2);
    EXPECT_NEAR(loaded.GetCoolDownLeft(), 3.0f, 1e-3f);
}

// The saved list is a count followed by that many ids, here 11, one over the limit. The surplus
// must not stop the load: the record still finds its static data.
TEST_F(UnitActionTest, AnEleventhSavedPetIsRefusedWithAReportAndTheRestLoads) {
    std::string pets = "{name \"quick\"} {pets 11";
    // The padding keeps each id at four digits: 9 becomes 0x0009 and 10 becomes 0x0010.
    for (int i = 0; i < 11; ++i) pets += " 0x" + std::string(i < 10 ? "000" : "00") + std::to_string(i);
    pets += "}";
    // The capture has to exist before Load, or the report would be missed.
    xDebug::eCapture reports;
    UnitAction loaded;
    auto reader = xIo::xSdl::eReader::FromText(pets, "pets");
    loaded.Load(reader, db);
    EXPECT_EQ(loaded.GetStaticData(), db.Find(eTag("quick")));
    // Only the upper limit is checked, since the ids are made up and need not belong to units.
    EXPECT_LE(loaded.GetPets().Size(), UnitAction::MAX_PETS);
    std::string texts;
    for (const std::string& text : reports.Texts()) texts += text;
    EXPECT_NE(texts.find("more than 10 pets"), std::string::npos);
}

}  // namespace
