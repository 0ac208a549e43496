// The spell prices by distance: the caster kingdom's finished buildings of the spell's classes,
// the nearest one's horizontal distance, the first range that holds it, and the buildings
// collected again as they come and go.
#include "Game/Magic/CostCache.h"

#include <gtest/gtest.h>

#include "Game/Inventions/InventionsFixture.h"

namespace {

using Game::Magic::CostCache;

// The tests place buildings on a scene, tell the shared cost cache which building classes and
// kingdom count, and ask for the price multiplier at an aim point. SetUp loads three distance
// ranges from XML, and the expected multipliers follow from them. GetMultiplier finds the nearest
// building and its range, and GetRangeIndex then reports that last result. The cache is a single
// instance, so TearDown empties both its buildings and its ranges.
class CostCacheTest : public InventionsTest::InventionsFixture {
protected:
    void SetUp() override {
        InventionsFixture::SetUp();
        for (const char* health : {"100.0", "10.0"})
            Define(std::string(health[0] == '1' && health[1] == '0' && health[2] == '0' ? "keep" : "keep_site"),
                   std::string(R"({extenders {"building"} {"entitynationality"} {"entityclasses" "castle"}
                                   {"health" {value_new {max 100.0} {current )") + health + "}}}}");
        // This keep carries its kingdom in its own definition, so it can be placed without naming
        // one.
        Define("red_keep", R"({extenders {"building"} {"entityclasses" "castle"} {"health" {value_new {max 100.0}}}
                                 {"entitynationality" {fatherland {kingdomdescriptor "red"}} {havefatherland true}}})");
        // The first two ranges overlap from 5 to 10, and nothing covers 20 to 30. The first names
        // no minimum and no multiplier, and the tests expect a multiplier of 1 from it.
        const std::string ranges = "<Magic><ranges>"
                                   "<Range><f_max>10</f_max></Range>"
                                   "<Range><f_min>5</f_min><f_max>20</f_max><f_multi>2</f_multi></Range>"
                                   "<Range><f_min>30</f_min><f_max>40</f_max><f_multi>3</f_multi><c_color r=\"1\" g=\"2\" b=\"3\" a=\"4\"/></Range>"
                                   "</ranges></Magic>";
        InventionsTest::NamedStream stream(ranges, "spells.xml");
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, "spells.xml");
        Cache().LoadRangesFrom(document.GetRoot());
    }
    void TearDown() override {
        // Done before the base fixture tears down, since the cache hands out pointers to the
        // scene's entities.
        Cache().Reset();
        Cache().ClearRanges();
        InventionsFixture::TearDown();
    }
    static CostCache& Cache() { return CostCache::Instance(); }
    static Game::Magic::Spell::ClassList Classes(std::initializer_list<const char*> names) {
        Game::Magic::Spell::ClassList classes;
        for (const char* name : names) classes.Add(eTag(name));
        return classes;
    }
    static Game::KingdomDescriptor K(const char* name) { return Game::KingdomDescriptor(eTag(name)); }
};

TEST_F(CostCacheTest, TheNearestBuildingsDistanceFallsInTheFirstRangeThatHoldsIt) {
    xEntity::eEntity* west = Place("keep", "red", Vec3(0.0f, 0.0f, 0.0f));
    xEntity::eEntity* east = Place("keep", "red", Vec3(100.0f, 0.0f, 0.0f));
    Place("keep", "blue", Vec3(50.0f, 0.0f, 0.0f));
    PlaceSite("keep_site", "red", Vec3(60.0f, 0.0f, 0.0f));
    // One matching class is enough: no keep is a temple, yet the two finished red ones are
    // counted.
    Cache().SetBuildingClasses(Classes({"temple", "castle"}), K("red"));
    ASSERT_EQ(Cache().BuildingCount(), 2) << "not blue's, not one under its first construction";
    struct Case {
        Vec3 aim;
        float multiplier;
        xEntity::eEntity* nearest;
    };
    // In the first row the horizontal distance is the root of 9 + 16, so 5, despite the height of
    // 90. The second aim is 15 from the east keep, inside 5 to 20, so 2; the fourth is 35 away,
    // inside 30 to 40, so 3.
    const std::vector<Case> cases = {
        {{3.0f, 4.0f, 90.0f}, 1.0f, west},   // 5 away, in the first and the second range: the first wins
        {{100.0f, 15.0f, 0.0f}, 2.0f, east},  // the height does not count
        {{0.0f, 25.0f, 0.0f}, 1.0f, west},   // between the ranges
        {{0.0f, -35.0f, 0.0f}, 3.0f, west},
        {{-60.0f, 0.0f, 0.0f}, 1.0f, west},  // beyond them all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cache().GetMultiplier(c.aim), c.multiplier) << c.aim.x << " " << c.aim.y;
        // GetMultiplier moves the nearest building to the front, so this check has to come after
        // it.
        EXPECT_EQ(Cache().BuildingAt(0), c.nearest) << "the nearest stands first";
    }
    // The loop ended on an aim beyond all ranges, so this one is asked again for GetRangeIndex to
    // report.
    Cache().GetMultiplier(Vec3(0.0f, -35.0f, 0.0f));
    // Starts at a value that is no index of the three ranges, to show that the call overwrites it.
    int range = 7;
    Vec3 building;
    Vec3 aim;
    const CostCache::RangeList& ranges = Cache().GetRangeIndex(range, building, aim);
    EXPECT_EQ(range, 2);
    EXPECT_EQ(aim.y, -35.0f);
    EXPECT_EQ(building.x, 0.0f);
    // The colour is packed with alpha in the highest byte, then red, green and blue: 4, 1, 2, 3.
    EXPECT_EQ(ranges[2].color, 0x04010203u);
}

TEST_F(CostCacheTest, WithoutClassesOrBuildingsThePriceStays) {
    Place("keep", "red");
    Cache().SetBuildingClasses({}, K("red"));
    EXPECT_EQ(Cache().GetMultiplier(Vec3(15.0f, 0.0f, 0.0f)), 1.0f);
    Cache().SetBuildingClasses(Classes({"castle"}), K("red"));
    EXPECT_EQ(Cache().GetMultiplier(Vec3(15.0f, 0.0f, 0.0f)), 2.0f);
    Cache().ClearRanges();
    EXPECT_EQ(Cache().GetMultiplier(Vec3(15.0f, 0.0f, 0.0f)), 1.0f) << "no range";
    Cache().Reset();
    // 0 would be a valid index, so the -1 must come from the call, which reports that no range
    // applies.
    int range = 0;
    Vec3 building;
    Vec3 aim;
    Cache().GetRangeIndex(range, building, aim);
    EXPECT_EQ(range, -1);
}

TEST_F(CostCacheTest, BuildingsAreCollectedAgainAsTheyComeAndGo) {
    // The classes are set while no keep exists, so the later count can only come from collecting
    // the buildings again.
    Cache().SetBuildingClasses(Classes({"castle"}), K("red"));
    EXPECT_EQ(Cache().BuildingCount(), 0);
    xEntity::eEntity* keep = Place("red_keep", nullptr, Vec3(15.0f, 0.0f, 0.0f));
    EXPECT_EQ(Cache().BuildingCount(), 1) << "set up while the spell is aimed";
    // The aim is the origin, 15 from the keep, which falls in the second range.
    EXPECT_EQ(Cache().GetMultiplier(Vec3()), 2.0f);
    // The entity has only announced its removal, and the cache must drop it from this moment.
    Game::Building::FromEntity(keep)->AnnounceRemoval();
    EXPECT_EQ(Cache().BuildingCount(), 0) << "on its way out";
    EXPECT_EQ(Cache().GetMultiplier(Vec3()), 1.0f);
}

}  // namespace
