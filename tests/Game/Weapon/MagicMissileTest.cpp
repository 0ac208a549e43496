// The magic missile: it casts its spell instead of applying its records, reports a spell the
// library does not hold, and keeps its spell's name through the saved form.
#include "Game/Weapon/MagicMissile.h"

#include <gtest/gtest.h>

#include "Game/Nationality/EntityNationality.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Entity.h"
#include "tests/Game/Fighting/CombatFixture.h"
#include "tests/support/SdlRoundTrip.h"

namespace {

using Game::Magic::MagicMissile;

// Both tests fly a missile called spark from a mage at a bare fighter five units along x, stepping
// it by hand. Its records name attacker, target and damage as for a plain missile, so a hit that
// used them would show in the fighter's health.
class MagicMissileTest : public CombatTest::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // The definitions below name the magicmissile extender, so the missiles are registered
        // first.
        Game::RegisterMissiles();
        Define("spark", R"({skeleton {bone "root"}} {extenders {"magicmissile" {spellname "fire_ball"}}})");
        Define("mage", R"({skeleton {bone "root"}} {extenders {"entitynationality"} {"health" {value_new {max 100.0}}}
                          {"ideath.testdeath"} {"rpgmodule"} {"level" {maxlevel 10} {currentlevel 3}}})");
        mage = Spawn("mage");
        Game::EntityNationality::Find(mage)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
        target = Fighter("bare", Vec3(5.0f, 0.0f, 0.0f));
    }
    xEntity::eEntity* Throw() {
        xEntity::eEntity* spark = Spawn("spark");
        // Two records, so that one report for each record can be told from one for the whole
        // missile.
        std::vector<Game::DamageRecord> records(2);
        for (Game::DamageRecord& record : records) {
            record.attacker = mage;
            record.target = target;
            record.damage = 30.0f;
            Game::UnitActions::ActionLogicEffect damage;
            damage.kind = Game::UnitActions::ActionLogicEffect::DAMAGE;
            record.effects.Add(damage);
        }
        Game::Missile::FromEntity(spark)->Setup(spark->Position(), target, records, 10.0f);
        return spark;
    }

    xEntity::eEntity* mage = nullptr;
    xEntity::eEntity* target = nullptr;
};

TEST_F(MagicMissileTest, AMagicMissileIsTheEntitysMissileAndCastsAnUnknownSpellAsAReportOnly) {
    xEntity::eEntity* spark = Throw();
    // The spark's definition has no plain missile extender, so this lookup by the base type has to
    // return the magic one.
    Game::Missile* missile = Game::Missile::FromEntity(spark);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(MagicMissile::FromEntity(spark)->GetSpellName(), "fire_ball");
    xConsole::eCapture console;
    // Five units at speed 10 take about half a second; twenty steps of 0.1 s leave ample room, and
    // the loop stops once the spark is deleted.
    for (int i = 0; i < 20 && !spark->Deleted(); ++i) missile->Step(0.1f);
    EXPECT_TRUE(spark->Deleted());
    EXPECT_EQ(HealthOf(target).GetValue(), 100.0f) << "the records' effects are not a magic missile's";
    std::size_t reports = 0;
    // Each search resumes one character past the last match, so no report is counted twice.
    for (std::size_t at = console.Text().find("spell \"fire_ball\" was not found!"); at != std::string::npos;
         at = console.Text().find("spell \"fire_ball\" was not found!", at + 1))
        ++reports;
    EXPECT_EQ(reports, 2u) << "one a record";
}

TEST_F(MagicMissileTest, TheSavedFormKeepsTheSpellsName) {
    xEntity::eEntity* spark = Throw();
    MagicMissile& first = *MagicMissile::FromEntity(spark);
    // This missile belongs to no entity and was never read from the spark definition, so its spell
    // name can come from the saved text alone.
    MagicMissile loaded;
    auto store = [](MagicMissile& m, xIo::xSdl::eWriter& w) { m.Store(w, nullptr); };
    auto load = [](MagicMissile& m, xIo::xSdl::eReader& r) { r.Walk([&](xIo::xSdl::eReaderIterator& it) { m.LoadIt(it); }); };
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(first, loaded, store, load));
    EXPECT_EQ(loaded.GetSpellName(), "fire_ball");
}

}  // namespace
