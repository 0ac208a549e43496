// The building observer as far as the world model uses it: buildings listed once in the order
// they were set up, leaving the list when removed; the buildings near a point and the editor's
// list of buildings.
#include "Game/Buildings/BuildingObserver.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Utility/EntitySelectors.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/Event.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Scene.h"

namespace {

using Game::BuildingObserver;

// Spawns small buildings and compares what the observer and the free functions around it report
// about them. The observer's list is fed by events: each building announces itself on spawn and
// its removal on deletion, and the tests send the same events by hand to try repeats and empty
// data. The three definitions differ only in their build area, which is missing, a box or a
// circle, because the search near a point depends on that box.
class BuildingObserverTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Define("hall", R"({extenders {"building"}})");
        // A 4 x 2 build area (half extents 2 and 1) about the entity's place.
        Define("hut", R"({extenders {"building"}} {zones {zone "build_area" {area obb2 {center 0 0} {extent 2 1} {axis 1 0} {rotate}}}})");
        // A building whose "build_area" is a circle, not a box.
        Define("tent", R"({extenders {"building"}} {zones {zone "build_area" {area circle {center 0 0} {radius 1}}}})");
    }
    static xEntity::eEntity* SpawnAt(const std::string& id, float x, float y) {
        return xEntity::eSpawn(xEntity::xRaw::eId(id)).Position({x, y, 0.0f}).World(&xScene::eScene::the->World());
    }
    static void Tell(int id, xEntity::eEntity* building) {
        eEvent(id, new Game::BuildingEventData(Game::FindExtender<Game::Building>(building))).Send();
    }
    // Returns a copy, so a result taken earlier does not change when buildings come or go.
    static std::vector<xEntity::eEntity*> Listed() {
        const Utility::EntitySmartVector& list = BuildingObserver::Get()->GetBuildings();
        return {list.begin(), list.end()};
    }
};

TEST_F(BuildingObserverTest, BuildingsAreListedOnceAndLeaveWhenRemoved) {
    xEntity::eEntity* a = Spawn("hall");
    xEntity::eEntity* b = Spawn("hall");
    xEntity::eEntity* c = Spawn("hall");
    // All three are already listed from their spawn, and a is told twice more, so the order a, b,
    // c shows that a repeat neither adds an entry nor moves one.
    for (xEntity::eEntity* e : {a, b, a, c}) Tell(BuildingObserver::EV_BUILDING_SET_UP, e);
    // (each building announced itself on spawn too)
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{a, b, c}));
    // Only the event is sent; the entity b still lives, so it is the announcement that takes it
    // off the list.
    Tell(BuildingObserver::EV_BUILDING_REMOVED, b);
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{a, c}));
    xEntity::Delete(a, 0);
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{c})) << "a deleted building announces its removal";
    // An event without a building must be ignored: c stays the only entry.
    eEvent(BuildingObserver::EV_BUILDING_SET_UP, new Game::BuildingEventData(nullptr)).Send();
    EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(BuildingObserverTest, BuildingsNearAPointAreThoseWhoseBuildAreaMeetsTheCircle) {
    SpawnAt("hut", 0.0f, 0.0f);
    SpawnAt("hut", 10.0f, 0.0f);
    struct Case {
        float x, y, radius;
        // The distance is measured to the edge of the area, and touching counts. From x = 5 the
        // first hut ends at 2 and the second begins at 10 - 2 = 8, both 3 away, so radius 3 finds
        // two and 2.9 none.
        int count;
    } cases[] = {
        {0.0f, 0.0f, 0.5f, 1},   // inside the first area
        {3.0f, 0.0f, 1.0f, 1},   // touching its short side (x = 2)
        {0.0f, 2.5f, 1.0f, 0},   // above its long side (y = 1)
        {5.0f, 0.0f, 3.0f, 2},   // reaching both
        {5.0f, 0.0f, 2.9f, 0},   // between them
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::CountBuildingsNear(c.x, c.y, c.radius), c.count) << c.x << " " << c.y << " r " << c.radius;
}

// The box is given in world coordinates, so the hut's centre is its place (4, 3). No zone at all
// and a zone of the wrong shape are separate failures with the same text, told apart only by the
// number at its end.
TEST_F(BuildingObserverTest, AMissingBuildAreaIsReportedAndGivesAnEmptyBox) {
    xEntity::eEntity* hut = SpawnAt("hut", 4.0f, 3.0f);
    const xGeometry::eObb2 box = Game::GetBuildAreaBox(hut);
    EXPECT_EQ(box.center.x, 4.0f);
    EXPECT_EQ(box.center.y, 3.0f);
    EXPECT_EQ(box.extent.x, 2.0f);

    struct Case {
        const char* type;
        int line;
    } cases[] = {{"hall", 166}, {"tent", 174}};
    for (const Case& c : cases) {
        xEntity::eEntity* entity = SpawnAt(c.type, 0.0f, 0.0f);
        // Capturing starts after the spawn, so the single line expected below comes from the call
        // for the box.
        xConsole::eCapture capture;
        const xGeometry::eObb2 empty = Game::GetBuildAreaBox(entity);
        EXPECT_EQ(empty.extent.x, 0.0f) << c.type;
        EXPECT_EQ(empty.extent.y, 0.0f) << c.type;
        ASSERT_EQ(capture.Lines().size(), 1u) << c.type;
        EXPECT_EQ(capture.Lines()[0], std::string("Can't find build area zone in building ") + c.type +
                                          " Utility/Common/Functional line " + std::to_string(c.line));
        EXPECT_EQ(capture.Pieces()[0].mode, xConsole::MODE_ERROR);
    }
    // A building without a box (here at the origin) is near nothing, not even the origin.
    xConsole::eCapture quiet;
    // The hall and the tent both stand at the origin with empty boxes. Taken as a point, such a
    // box would lie within the radius, so the count of 0 shows that they are left out; the hut at
    // (4, 3) is still found.
    EXPECT_EQ(Game::CountBuildingsNear(0.0f, 0.0f, 0.5f), 0);
    EXPECT_EQ(Game::CountBuildingsNear(4.0f, 3.0f, 0.5f), 1);
}

TEST_F(BuildingObserverTest, TheEditorListNamesTheListedBuildings) {
    xEntity::eEntity* a = Spawn("hall");
    xEntity::eEntity* b = Spawn("hut");
    Define("rock", R"({zones {zone "shade" {area circle {center 0 0} {radius 1}}}})");
    // The rock has a zone but no building extender, so it must not appear in either list.
    Spawn("rock");
    xDda::eBrowseItems items;
    BuildingObserver::FillBuildingList(items, nullptr, xDda::GIR_SHOW);
    EXPECT_EQ(items, (xDda::eBrowseItems{std::to_string(a->ActorId()), std::to_string(b->ActorId())}))
        << "only buildings, by their id in decimal";

    struct OnlyHuts : Utility::EntityChecker {
        bool Check(const Utility::EntityLink& entity) const override { return xEntity::Name(entity.Get()) == "hut"; }
    } onlyHuts;
    Utility::EntityNameWithIDModifier withId;
    Utility::EntitiesSelectorTraits selector;
    // The selector keeps plain pointers to the checker and the modifier, so both must live until
    // the list has been filled.
    selector.checkers.push_back(&onlyHuts);
    selector.modifier = &withId;
    items.clear();
    // With a selector the checker filters the buildings and the modifier writes the entry, so the
    // hut appears under the modifier's name for it instead of the bare id used without a selector.
    BuildingObserver::FillBuildingList(items, &selector, xDda::GIR_SHOW);
    EXPECT_EQ(items, (xDda::eBrowseItems{withId.Name(b)}));
}

}  // namespace
