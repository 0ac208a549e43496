/*
 * Checks how spawn-program prerequisites are switched on by a list of names, tested against a
 * spawner entity, and carried through Sdl text. The collection holds an object for each kind from
 * the start; SetList decides which of them Check asks, and a range or level is set on the object
 * that Get returns. Single kinds are also tested alone, without a list. The last test covers the
 * choice of a kingdom by its diplomacy with the spawner's.
 */
#include "Game/Spawn/Prerequisites/SpawnProgramPrerequsityCollection.h"

#include <gtest/gtest.h>

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Spawn/Prerequisites/BuildingLevelSpawnProgramPrerequsity.h"
#include "Game/Spawn/Prerequisites/CityValueSpawnProgramPrerequsity.h"
#include "Game/Spawn/Prerequisites/DeadHeroesPrerequsity.h"
#include "Game/Spawn/SpawnNationalityChoice.h"
#include "Game/Spawn/SpawnFixture.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "tests/support/SdlRoundTrip.h"

namespace SpawnTest {
namespace {

using Game::SpawnProgramPrerequsityCollection;

class SpawnPrerequsityTest : public SpawnFixture {};

TEST_F(SpawnPrerequsityTest, TheListEnablesTheNamedKindsOnly) {
    SpawnProgramPrerequsityCollection prerequsities;
    for (int kind = 0; kind < Game::SPK_COUNT; ++kind) ASSERT_NE(prerequsities.Get(kind), nullptr) << kind;
    // Repeated spaces are skipped, and the unknown name no_such does not stop the names after it:
    // building_level is still enabled.
    prerequsities.SetList("  dead_heroes   no_such building_level ");
    EXPECT_FALSE(prerequsities.IsEnabled(Game::SPK_CITY_VALUE));
    EXPECT_TRUE(prerequsities.IsEnabled(Game::SPK_DEAD_HEROES));
    EXPECT_TRUE(prerequsities.IsEnabled(Game::SPK_BUILDING_LEVEL));
    // A new list replaces the old one, so an empty list switches off the two kinds enabled above.
    prerequsities.SetList("");
    for (int kind = 0; kind < Game::SPK_COUNT; ++kind) EXPECT_FALSE(prerequsities.IsEnabled(kind));
}

TEST_F(SpawnPrerequsityTest, NothingEnabledPassesAndEveryEnabledKindMustPass) {
    xEntity::eEntity* site = At("site", "red", {10.0f, 10.0f, GROUND});
    SpawnProgramPrerequsityCollection prerequsities;
    EXPECT_TRUE(prerequsities.Check(site));
    // The site has no upgrades extender, so no level holds for it.
    prerequsities.SetList("building_level");
    EXPECT_FALSE(prerequsities.Check(site));
    // Red has no dead heroes: [0, 999) holds, [1, 999) does not.
    prerequsities.SetList("dead_heroes");
    EXPECT_TRUE(prerequsities.Check(site));
    // The range changes inside the collection's own object, so the next Check uses it without a
    // new SetList: 0 dead is below the minimum 1.
    static_cast<Game::DeadHeroesPrerequsity*>(prerequsities.Get(Game::SPK_DEAD_HEROES))->SetRange(1, 999);
    EXPECT_FALSE(prerequsities.Check(site));
}

// A building's level is its current upgrade + 1: a keep with its five upgrade steps built is at level
// 6, which a program's data may ask for; a level of 0 or below is read and never met; one beyond
// every building's level is refused naming the block.
TEST_F(SpawnPrerequsityTest, ABuildingLevelReadsUpToThatOfAFullyUpgradedBuilding) {
    Define("keep", R"({extenders {"entitynationality"} {"upgrades" {available {} {} {} {} {}} {currentupgrade 5}}})");
    xEntity::eEntity* keep = At("keep", "red", {10.0f, 10.0f, GROUND});
    // Ties the 5 in the definition to MAX_LEVELS: the limit of 6 in the cases and in the expected
    // message is that constant + 1, so they have to change together.
    ASSERT_EQ(Game::FindExtender<Game::Upgrades>(keep)->GetCurrentUpgrade(), Game::Upgrades::MAX_LEVELS);
    struct Case {
        const char* level;
        bool read;
        bool met;
    } const cases[] = {
        {"-2147483648", true, false}, {"-1", true, false}, {"0", true, false}, {"1", true, false},
        {"5", true, false},           {"6", true, true},   {"7", false, false}, {"2147483647", false, false},
    };
    // The level is matched exactly, not as a minimum: the keep at level 6 fails a demand for 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Game::BuildingLevelSpawnProgramPrerequsity prerequsity;
        auto reader = xIo::xSdl::eReader::FromText(std::string("{level ") + c.level + "}", "/gameData/spawn/global_spawn_settings.set");
        if (!c.read) {
            try {
                prerequsity.Load(reader);
                ADD_FAILURE() << "read";
            } catch (const xIo::xSdl::EFormat& error) {
                EXPECT_EQ(error.Message(), std::string("\"level\" must be from -2147483648 to 6, found ") + c.level + " in block \"level\"");
            }
            continue;
        }
        prerequsity.Load(reader);
        EXPECT_EQ(std::to_string(prerequsity.GetLevel()), c.level);
        EXPECT_EQ(prerequsity.Check(keep), c.met);
    }
}

TEST_F(SpawnPrerequsityTest, TheCityValueRangeIncludesItsMinimumAndExcludesItsMaximum) {
    xEntity::eEntity* site = At("site", "red", {10.0f, 10.0f, GROUND});
    const float value = Game::GetCityValue(Game::KingdomDescriptor(eTag("red")));
    Game::CityValueSpawnProgramPrerequsity prerequsity;
    const int v = static_cast<int>(value);
    // With a city value of 3, v is 3: [3, 4) holds it and [2, 3) does not. The cast cuts off a
    // fraction, so 3.5 gives the same ranges and answers.
    prerequsity.SetRange(v, v + 1);
    EXPECT_TRUE(prerequsity.Check(site));
    prerequsity.SetRange(v - 1, v);
    EXPECT_FALSE(prerequsity.Check(site));
}

// Without a nationality there is no kingdom whose dead could be counted, so Check fails even
// though the default range [0, 999) would admit a count of 0.
TEST_F(SpawnPrerequsityTest, DeadHeroesOfASpawnerWithoutNationalityNeverPass) {
    Define("bare", "{}");
    xEntity::eEntity* bare = Place("bare");
    Game::DeadHeroesPrerequsity prerequsity;
    EXPECT_FALSE(prerequsity.Check(bare));
}

TEST_F(SpawnPrerequsityTest, KindsSurviveStoreAndLoad) {
    Game::CityValueSpawnProgramPrerequsity city, cityCopy;
    city.SetRange(5, 70);
    // A value left out of both texts would still leave them equal, so the getters of the copies
    // are checked too.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(city, cityCopy));
    EXPECT_EQ(cityCopy.GetMin(), 5);
    EXPECT_EQ(cityCopy.GetMax(), 70);
    Game::BuildingLevelSpawnProgramPrerequsity level, levelCopy;
    level.SetLevel(3);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(level, levelCopy));
    EXPECT_EQ(levelCopy.GetLevel(), 3);
}

TEST_F(SpawnPrerequsityTest, TheNationalityChoiceFindsAComputerKingdomInTheRelation) {
    xEntity::eEntity* site = At("site", "red", {10.0f, 10.0f, GROUND});
    const xEntity::xRaw::eId type("site");
    Game::SpawnNationalityChoice choice;
    EXPECT_EQ(choice.Choose(site, type).GetName(), eTag("red"));
    choice.SetRelation(Game::Diplomacy::ENEMY);
    // No kingdom is red's enemy yet, and the result has an empty name instead of falling back to
    // red.
    EXPECT_TRUE(choice.Choose(site, type).GetName().empty());
    // The same choice object then finds blue, so Choose looks at the diplomacy of the moment.
    Game::Diplomacy::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("red")), Game::KingdomDescriptor(eTag("blue")),
                                                   Game::Diplomacy::ENEMY);
    EXPECT_EQ(choice.Choose(site, type).GetName(), eTag("blue"));
}

}  // namespace
}  // namespace SpawnTest
