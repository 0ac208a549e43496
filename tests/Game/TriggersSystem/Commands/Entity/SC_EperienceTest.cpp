// "Experience" on the sample level: the amount goes to each matching unit's level once, entities
// without a level are told of by the tag and name variants only, and locked or highest levels keep
// what they have.
#include "Game/TriggersSystem/Commands/Entity/SC_Eperience.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/EntityExtenders/Level.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Tags.h"

namespace {

class ExperienceTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    // The result is dereferenced unchecked, so the entity must have a level. The heroes and the
    // tavern do; the tavern's sign does not and must not be passed.
    static Game::Level& LevelOf(const xEntity::eEntity* entity) { return *xEntity::Extender<Game::Level>(entity); }
    static float Experience(const xEntity::eEntity* entity) { return LevelOf(entity).GetExperience(); }
};

TEST_F(ExperienceTest, TheTagVariantTellsOfEachEntityWithoutALevel) {
    xEntity::Tagged(Entity(4), eTag("hero"), true);  // the tavern's sign has no level
    xConsole::eCapture console;
    // The sign carries the tag as well, so this run shows that an entity without a level is told
    // of and does not keep the heroes from their 50.
    Run(R"({sc_experience_tag "hero" 50})");
    EXPECT_EQ(Experience(Entity(2)), 50.0f);
    EXPECT_EQ(Experience(Entity(3)), 50.0f);
    EXPECT_EQ(console.Text(), "Can't find level extender in <tavern_sign> entity \n");
    EXPECT_EQ(console.Pieces().front().mode, xConsole::MODE_NORMAL);
    Run(R"({sc_experience_tag "hero" 100})");
    EXPECT_EQ(LevelOf(Entity(2)).GetLevel(), 2) << "150 passes the 122 of level 2";
    // Experience counts from the start of the level reached: 50 + 100 = 150, less the 122 spent on
    // level 2, leaves 28.
    EXPECT_EQ(Experience(Entity(2)), 28.0f);
}

TEST_F(ExperienceTest, RawAndZoneVariantsGiveEachUnitOfTheTypesOnce) {
    Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("k3")));
    xEntity::eEntity* third = SpawnOf("hero_warrior", "k3", 60.0f, 60.0f);
    xConsole::eCapture console;
    // The type is named twice in different case, yet each hero must end at 10, not 20. The sign is
    // listed to show that this variant passes over a missing level in silence, which the empty
    // console further down confirms.
    Run(R"({sc_experience_class "hero_warrior HERO_WARRIOR tavern tavern_sign" 10 ""})");
    for (const xEntity::eEntity* hero : {Entity(2), Entity(3), third}) EXPECT_EQ(Experience(hero), 10.0f) << hero->Id();
    EXPECT_EQ(Experience(Entity(1)), 0.0f) << "buildings are no units";
    // The last argument limits the kingdom: the k3 hero goes from 10 to 15 and the k1 hero stays
    // at 10.
    Run(R"({sc_experience_class "hero_warrior" 5 "k3"})");
    EXPECT_EQ(Experience(third), 15.0f);
    EXPECT_EQ(Experience(Entity(2)), 10.0f);

    // The zone variant puts the zone first. Entity 2 in the yard goes from 10 to 11.
    Run(R"({sc_experience_zone "tavern_yard" "hero_warrior" 1 ""})");
    EXPECT_EQ(Experience(Entity(2)), 11.0f);
    EXPECT_EQ(Experience(third), 15.0f) << "outside the yard";
    Run(R"({sc_experience_zone "nowhere" "hero_warrior" 1 "k3"})");
    EXPECT_EQ(Experience(third), 16.0f) << "a zone no mission zone has restricts nothing";
    EXPECT_TRUE(console.Pieces().empty());

    Run(R"({sc_experience_class "hero_warrior" 0 ""})");
    EXPECT_EQ(Experience(Entity(2)), 11.0f);
    // The two heroes are stopped in different ways, one by the lock and one by a highest level it
    // already has. The third is left free to show that the run did hand out its 40: 16 + 40 = 56.
    LevelOf(Entity(2)).SetLocked(true);
    LevelOf(Entity(3)).SetMaxLevel(1);
    Run(R"({sc_experience_class "hero_warrior" 40 ""})");
    EXPECT_EQ(Experience(Entity(2)), 11.0f) << "locked";
    EXPECT_EQ(LevelOf(Entity(3)).GetLevel(), 1) << "at the highest level";
    EXPECT_EQ(Experience(third), 56.0f);
}

TEST_F(ExperienceTest, TheNameVariantWarnsOfANameOrALevelItCannotFind) {
    xDebug::eCapture reports;
    // Run before the name is given, this yields the first warning. The same text after Name finds
    // entity 2 and adds no warning, so the second one comes from the sign.
    Run(R"({sc_experience_name "champion" 20})");
    Name(Entity(2), "champion");
    Name(Entity(4), "sign");
    Run(R"({sc_experience_name "champion" 20})");
    Run(R"({sc_experience_name "sign" 20})");
    EXPECT_EQ(Experience(Entity(2)), 20.0f);
    const std::vector<xDebug::eReport> warnings = reports.Warnings();
    // The checks below index the list, so the test has to stop here if the count is wrong.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].text, "Can not find named entity with name == champion");
    EXPECT_EQ(warnings[0].line, 108);
    EXPECT_EQ(warnings[1].text, "Can not find level extender in entity <tavern_sign> with name sign");
    EXPECT_EQ(warnings[1].line, 118);
    EXPECT_EQ(warnings[1].file, ".\\TriggersSystem\\Commands\\Entity\\Experience");
    EXPECT_EQ(warnings[1].level, 0);
}

}  // namespace
