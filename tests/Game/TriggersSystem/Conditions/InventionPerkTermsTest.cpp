// The invention and perk tests on the sample level (the tavern 1 and hero 2 of k1, hero 3 of k2,
// all inside the zone "tavern_yard"), with the sample's inventions: an invention researched for
// k1 ("strong_ale", global, for taverns) and perks put on the heroes.
#include <gtest/gtest.h>

#include "Game/Buildings/Building.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/Inventions/RegisterInventions.h"
#include "Game/RPG/RPGModule.h"
#include "Game/TriggersSystem/Commands/Entity/EntityCommandsFixture.h"
#include "engine/entity/Tags.h"

namespace {

// Evaluates the invention and perk terms before and after the world is changed through the game's
// own calls, InventNow and AddPerk. SetUp publishes the fixture's invention database, loads it and
// then the level, and tags the entities so that "town" mixes the tavern with both heroes while
// "heroes" holds units only. TearDown withdraws the database again.
class InventionPerkTermsTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        Game::RegisterInventions();
        // The global instance points at a member of this fixture, and is set before the level
        // loads so that the level's inventions find their data.
        Game::InventionsDB::SetInstance(&inventions);
        inventions.Load();
        ASSERT_TRUE(LoadLevel("single_missions/sample:sample"));
        xEntity::Tags(Entity(1), {eTag("town")});
        for (unsigned hero : {2u, 3u}) xEntity::Tags(Entity(hero), {eTag("town"), eTag("heroes")});
    }
    void TearDown() override {
        // Must happen before the fixture is destroyed, or the global pointer would outlive the
        // database it points to.
        Game::InventionsDB::SetInstance(nullptr);
        EntityCommandsFixture::TearDown();
    }
    // A failed assertion leaves only this helper, not the calling test. The second one proves that
    // the perk took hold, so a later "false" can't come from a perk that was never added.
    static void GivePerk(unsigned id, const char* perk) {
        Game::RPGModule* rpg = Game::RPGModule::Find(Entity(id));
        ASSERT_NE(rpg, nullptr);
        rpg->AddPerk(eTag(perk));
        ASSERT_TRUE(rpg->HasPerk(eTag(perk))) << perk;
    }

    Game::InventionsDB inventions;
};

TEST_F(InventionPerkTermsTest, AnInventionCountsForTheBuildingsItWasResearchedFor) {
    const char* byTag = R"({sc_invention_exist_tag "strong_ale" "town"})";
    EXPECT_EQ(Verdict(byTag), "false");
    ASSERT_NE(Game::Inventions::Get(), nullptr);
    ASSERT_NE(Game::InventionsDB::Instance()->Find(eTag("strong_ale")), nullptr);
    // Researched at the tavern itself; the verdicts below then depend on whether the tag, type or
    // kingdom leads to that building.
    Game::Inventions::Get()->InventNow(eTag("strong_ale"), Game::Building::FromEntity(Entity(1)));
    EXPECT_EQ(Verdict(byTag), "true");
    EXPECT_EQ(Verdict(R"({sc_invention_exist_tag "strong_ale" "heroes"})"), "false") << "only units carry the tag";
    EXPECT_EQ(Verdict(R"({sc_invention_exist_raw "strong_ale" "tavern" "k1"})"), "true");
    // The capital letter is deliberate input: type names match regardless of case.
    EXPECT_EQ(Verdict(R"({sc_invention_exist_raw "strong_ale" "Tavern" ""})"), "true") << "every kingdom's taverns";
    EXPECT_EQ(Verdict(R"({sc_invention_exist_raw "strong_ale" "tavern" "k2"})"), "false");
    EXPECT_EQ(Verdict(R"({sc_invention_exist_raw "economy" "tavern" "k1"})"), "false") << "another invention";
    EXPECT_EQ(Verdict(R"({sc_invention_exist_raw "strong_ale" "tavern" 1})"), "error");
}

TEST_F(InventionPerkTermsTest, APerkOnOneOrOnEveryTaggedUnit) {
    const char* any = R"({sc_perk_exist_any_tag "regeneration" "heroes" ""})";
    const char* all = R"({sc_perk_exist_all_tag "regeneration" "heroes" ""})";
    EXPECT_EQ(Verdict(any), "false");
    EXPECT_EQ(Verdict(all), "false");
    EXPECT_EQ(Verdict(R"({sc_perk_exist_all_tag "regeneration" "nobody" ""})"), "false") << "none tagged";
    GivePerk(2, "regeneration");
    EXPECT_EQ(Verdict(any), "true");
    EXPECT_EQ(Verdict(all), "false") << "hero 3 lacks it";
    EXPECT_EQ(Verdict(R"({sc_perk_exist_any_tag "regeneration" "heroes" "no_such_zone"})"), "true") << "as if no zone";
    // "market" exists but holds no hero, so it narrows the search to nothing, whereas the unknown
    // zone above is ignored.
    EXPECT_EQ(Verdict(R"({sc_perk_exist_any_tag "regeneration" "heroes" "market"})"), "false");
    GivePerk(3, "regeneration");
    EXPECT_EQ(Verdict(all), "true");
    EXPECT_EQ(Verdict(R"({sc_perk_exist_all_tag "regeneration" "town" ""})"), "false") << "the tavern has no role-playing module";

    EXPECT_EQ(Verdict(R"({sc_perk_exist_zone "regeneration" "k1" "tavern_yard"})"), "true");
    EXPECT_EQ(Verdict(R"({sc_perk_exist_zone "regeneration" "k1" "market"})"), "false");
    // Unlike the tagged variants, the zone variant gives false for an unknown zone.
    EXPECT_EQ(Verdict(R"({sc_perk_exist_zone "regeneration" "k1" "no_such_zone"})"), "false");
    EXPECT_EQ(Verdict(R"({sc_perk_exist_zone "regeneration" "nobody" "tavern_yard"})"), "false");
    EXPECT_EQ(Verdict(R"({sc_perk_exist_zone "stun" "k2" "tavern_yard"})"), "false");
    EXPECT_EQ(Verdict(R"({sc_perk_exist_zone "regeneration" "k1" 3})"), "error");
}

}  // namespace
