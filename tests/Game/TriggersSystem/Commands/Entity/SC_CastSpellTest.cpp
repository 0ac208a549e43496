// "Cast spell" on the sample level: the items' texts, labels and checks, the zone cast's one draw
// and its effect where it lands, the casts on named, tagged and scripted units, and the units
// that get nothing.
#include "Game/TriggersSystem/Commands/Entity/SC_CastSpell.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/EntitySelect/RegisterEntitySelect.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"
#include "engine/entity/ScriptContext.h"
#include "engine/scene/MissionCheck.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Zone.h"
#include "engine/ui/SceneControl.h"

namespace {

using namespace Game::TriggerSystem;

// Prepares the level so that a cast leaves something to measure: health that can drop, and effect
// entities whose positions tell where the spell landed.
class CastSpellTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        Game::RegisterEntitySelect();
        xSceneControl::Current(Game::GameEntitySelectionControl::NAME);
        // The sample's heroes take their maximum health from the unit table, which is not read here.
        for (unsigned id : {2u, 3u}) {
            Game::Health* health = Game::FindExtender<Game::Health>(Entity(id));
            // The maximum goes in first, so that 100 is within the limit when the value is set.
            health->SetMax(100.0f);
            health->SetValue(100.0f);
        }
        // The area spell shows an effect where it lands.
        for (Game::Magic::Spell& spell : Game::Magic::GetSpells())
            if (spell.name == eTag("divine_wrath")) spell.playerSpellVisual = xEntity::xRaw::eId("hero_glow");
    }
    // Another control is made current before the controls are destroyed. The changed spell visual
    // needs no undoing here, because the base TearDown resets the spells.
    void TearDown() override {
        xSceneControl::Current("zq_level_editor_control_none");
        xSceneControl::DestroyControls();
        EntityCommandsFixture::TearDown();
    }
    static float HealthOf(unsigned id) { return Game::FindExtender<Game::Health>(Entity(id))->GetValue(); }
    // Skips empty slots and entities marked deleted but still listed. Effects of earlier casts
    // count too while they exist, so the tests below expect running totals.
    static std::vector<Vec3> Effects(const char* type) {
        std::vector<Vec3> at;
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
            if (entity && !entity->Deleted() && entity->RawId().Text() == type) at.push_back(entity->Position());
        return at;
    }
    // The zone must exist in the mission, as the result of Find is used unchecked.
    static Vec3 ZoneAt(const char* zone) { return xHelper::eMissionZones::Get()->Find(eTag(zone))->Position(); }
};

TEST_F(CastSpellTest, EveryVariantCompilesLabelsAndChecksItsZones) {
    ExpectCompiledAndLabelled("Cast spell", R"({type name} {name boss} {spell fireball} {zone z})", R"({sc_cast_name "boss" "fireball" "z"})",
                              "N: boss; S: fireball; Z: z");
    ExpectCompiledAndLabelled("Cast spell", R"({type tag} {tag hero} {spell blessing} {zone ""})", R"({sc_cast_tag "hero" "blessing" ""})",
                              "T: hero; S: blessing; Z: ");
    ExpectCompiledAndLabelled("Cast spell", R"({type zone} {spell tax_storm} {zone "a b"})", R"({sc_cast_zones "tax_storm" "a b"})",
                              "S: tax_storm; Z: a b");
    ExpectCompiledAndLabelled("Cast spell", R"({type script} {spell blessing})", R"({sc_cast_script "blessing"})", "S: blessing");

    // Both items have to stay alive until the event is sent, since it is what makes them check
    // their zones.
    auto byName = Item("Cast spell", R"({type name} {name boss} {spell fireball} {zone moon})");
    auto inZones = Item("Cast spell", R"({type zone} {spell tax_storm} {zone "moon market"})");
    xConsole::eCapture console;
    eEvent(xHelper::EV_VALIDATE_MISSION_ITEMS).Send();
    const std::vector<string> lines = console.Lines();
    ASSERT_GE(lines.size(), 3u);
    // Compares the last three lines only, so anything printed before them does not matter; the
    // size check above keeps end() - 3 within the vector.
    EXPECT_EQ(std::vector<string>(lines.end() - 3, lines.end()), (std::vector<string>{"<spell cast> trigger warning: can't find zone <moon>",
                                                    "<Spell cast> trigger command warning: Can't find zone <moon> in mission zones.",
                                                    "Zone name <moon> has been deleted from <spell cast> params"}));
    EXPECT_EQ(Compiled(*byName), R"({sc_cast_name "boss" "fireball" "moon"})") << "kept";
    // Unlike the item by name, the zone item drops the unknown name: "moon market" becomes "market
    // ", with a space left after the remaining name.
    EXPECT_EQ(Compiled(*inZones), R"({sc_cast_zones "tax_storm" "market "})");
}

TEST_F(CastSpellTest, AZoneCastDrawsOneOfItsZonesAndLandsThere) {
    const char* zones[] = {"tavern_yard", "market", "pond_shore"};
    // A copy of the generator, so drawing from it foretells the command's draw without moving the
    // real one.
    xRnd::eGenerator ahead = *xRnd::randomizer;
    // The draw is an index from 0 to 2 into the array above, which must list the zones in the
    // order of the script text: 1 means "market".
    const uint32_t picked = ahead.Rand(3);
    const uint32_t before = xRnd::randomizer->Counter();
    Run(R"({sc_cast_zones "divine_wrath" "tavern_yard market pond_shore"})");
    EXPECT_EQ(xRnd::randomizer->Counter(), before + 1);
    EXPECT_EQ(Effects("hero_glow"), std::vector<Vec3>{ZoneAt(zones[picked])});

    // One id draws too; the enemy in the yard is hit, the caster's own hero is not.
    const float mine = HealthOf(2), theirs = HealthOf(3);
    // The health was read after the first cast, which may have landed in the yard as well, so a
    // drop seen below comes from this cast.
    Run(R"({sc_cast_zones "divine_wrath" "tavern_yard"})");
    EXPECT_EQ(xRnd::randomizer->Counter(), before + 2);
    EXPECT_LT(HealthOf(3), theirs);
    EXPECT_EQ(HealthOf(2), mine);
    EXPECT_EQ(Effects("hero_glow").size(), 2u);

    // No cast for a zone or a spell the mission lacks, nor without zones (and then no draw).
    Run(R"({sc_cast_zones "divine_wrath" "moon"})");
    Run(R"({sc_cast_zones "no_spell" "market"})");
    Run(R"({sc_cast_zones "divine_wrath" ""})");
    // Two draws for three commands: the unknown zone and the unknown spell each use one up, the
    // empty list none.
    EXPECT_EQ(xRnd::randomizer->Counter(), before + 4);
    EXPECT_EQ(Effects("hero_glow").size(), 2u);
}

TEST_F(CastSpellTest, UnitCastsReachTheLivingOnly) {
    Name(Entity(3), "rival");
    Name(Entity(5), "box");
    const float theirs = HealthOf(3);
    Run(R"({sc_cast_name "rival" "sample_bolt" "market"})");
    EXPECT_EQ(HealthOf(3), theirs) << "outside the zone";
    EXPECT_TRUE(Effects("magic_bolt").empty());
    // For a cast on a unit, an unknown zone does not limit anything and the bolt still strikes,
    // whereas an unknown zone in a zone cast means no cast.
    Run(R"({sc_cast_name "rival" "sample_bolt" "moon"})");
    EXPECT_LT(HealthOf(3), theirs);
    EXPECT_EQ(Effects("magic_bolt"), std::vector<Vec3>{Entity(3)->Position()});
    Run(R"({sc_cast_name "box" "sample_bolt" ""})");
    EXPECT_EQ(Effects("magic_bolt").size(), 1u) << "an entity without a death extender gets nothing";

    Run(R"({sc_cast_tag "hero" "sample_bolt" ""})");
    // One bolt from the cast on "rival" and one for each of the two heroes make three.
    EXPECT_EQ(Effects("magic_bolt").size(), 3u) << "each tagged hero gets a cast of its own, applied or not";
    Run("{sc_cast_script \"sample_bolt\"}");
    EXPECT_EQ(Effects("magic_bolt").size(), 3u) << "a trigger's script has no entity";
    {
        // Makes hero 3 the script's entity for as long as the context is in scope, so the same
        // command that did nothing above now casts and the total goes from 3 to 4.
        xEntity::eScriptContext context(Entity(3));
        Run("{sc_cast_script \"sample_bolt\"}");
    }
    EXPECT_EQ(Effects("magic_bolt").size(), 4u);
}

}  // namespace
