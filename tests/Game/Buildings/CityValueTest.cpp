// The building observer's queries and the town's collapse: counts by type and level, the city
// value, the console commands and a castle's fall taking its kingdom's buildings with it.
#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "Game/Buildings/BuildingObserver.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Delete.h"
#include "engine/script/Console.h"

namespace {

using Game::BuildingObserver;

class CityValueTest : public BuildingsTest::BuildingFixture {
protected:
    static Game::KingdomDescriptor K(const char* name) { return Game::KingdomDescriptor(eTag(name)); }
    static BuildingObserver& Observer() { return *BuildingObserver::Get(); }
    // Null entries are skipped, so this is the number of buildings and not the length of the list.
    static int Listed() {
        int n = 0;
        for (const xEntity::eEntity* e : Observer().GetBuildings()) n += e != nullptr;
        return n;
    }
};

TEST_F(CityValueTest, CountsFollowTheStartedAndFinishedRules) {
    const xEntity::xRaw::eId hall("hall"), site("hall_site");
    Place("hall", "red");
    PlaceSite("hall_site", "red");
    Place("hall", "blue");
    struct Case {
        const char* name;
        int got;
        int expected;
    };
    // The last argument differs between the two queries: for CountBuildings true means started
    // only, for CountBuildingsAtLevel it means finished only. Levels count from 0, so a newly
    // placed hall is found at level 0 and not at level 1.
    const Case cases[] = {
        {"red halls", Observer().CountBuildings(hall, K("red"), false), 1},
        {"a site counts unless only started ones", Observer().CountBuildings(site, K("red"), false), 1},
        {"a first construction is not started", Observer().CountBuildings(site, K("red"), true), 0},
        {"blue", Observer().CountBuildings(hall, K("blue"), true), 1},
        {"level 0", Observer().CountBuildingsAtLevel(hall, K("red"), 0, true), 1},
        {"level 0 of a site, finished only", Observer().CountBuildingsAtLevel(site, K("red"), 0, true), 0},
        {"level 0 of a site", Observer().CountBuildingsAtLevel(site, K("red"), 0, false), 1},
        {"level 1", Observer().CountBuildingsAtLevel(hall, K("red"), 1, false), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST_F(CityValueTest, TheCityValueSumsTheKingdomsBuildingsAndTheConsoleShowsIt) {
    Place("castle", "red");
    Place("hall", "red");
    Place("hall", "blue");
    // The castle gives 100 and the red hall 40; the blue hall alone prints as 40.0 below. An
    // unknown kingdom is worth 0 and is no error.
    EXPECT_FLOAT_EQ(Game::GetCityValue(K("red")), 140.0f);
    EXPECT_FLOAT_EQ(Game::GetCityValue(K("nowhere")), 0.0f);
    // The capture holds the output of both commands in one list: the buildings in the order they
    // were placed, then the value.
    xConsole::eCapture console;
    EXPECT_TRUE(xConsole::ExecString("zqEnumAllBuildings"));
    EXPECT_TRUE(xConsole::ExecString("zqShowCityValue \"blue\""));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"castle with nationality red", "hall with nationality red",
                                                    "hall with nationality blue", "40.0"}));
}

TEST_F(CityValueTest, ACastleRemovedInPlayTakesItsTownWithIt) {
    // The collapse needs game mode; the next test deletes a castle without it and the hall stays.
    GameMode(true);
    xEntity::eEntity* castle = Place("castle", "red");
    xEntity::eEntity* a = Place("hall", "red");
    xEntity::eEntity* b = Place("hall", "red");
    xEntity::eEntity* blue = Place("hall", "blue");
    // Made after the placing and before the deletion, so it hears just the removals.
    BuildingsTest::EventRecorder events({BuildingObserver::EV_BUILDING_REMOVED});
    xEntity::Delete(castle, 0);
    // The count is checked with no step in between, so the whole collapse happens inside the
    // Delete call. A hall taken down twice would make it more than 3.
    EXPECT_EQ(events.records.size(), 3u) << "the castle, then each of its town once";
    EXPECT_EQ(Listed(), 1);
    // The blue hall was placed last and is now first, so the removed buildings leave no gaps
    // before it.
    EXPECT_EQ(Observer().GetBuildings()[0], blue);
    for (xEntity::eEntity* e : {a, b}) EXPECT_TRUE(Of(e).IsDestroyed());
    EXPECT_FALSE(Of(blue).IsDestroyed());
}

TEST_F(CityValueTest, InTheEditorNothingCollapses) {
    xEntity::eEntity* castle = Place("castle", "red");
    Place("hall", "red");
    xEntity::Delete(castle, 0);
    // Two were placed and only the castle is gone.
    EXPECT_EQ(Listed(), 1);
}

}  // namespace
