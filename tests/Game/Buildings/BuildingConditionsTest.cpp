// The placement conditions: their order and names, the reasons written (only when asked for),
// units of the own and of other kingdoms, the distance to other buildings and sewers, money, the
// fog of war and the special zones; the build area of an entity.
#include "Game/Buildings/BuildingConditions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Buildings/BuildArea.h"
#include "Game/Buildings/BuildingConstructor.h"
#include "Game/Buildings/BuildingPattern.h"
#include "Game/Buildings/ProhibitedBuildingsZones.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "engine/entity/Delete.h"
#include "Game/Kingdoms/Kingdom.h"
#include "PlacementFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/SetRegistry.h"
#include "engine/scene/Fog.h"
#include "engine/scene/MissionZones.h"

namespace {

using Game::BuildingCondition;
using Game::KingdomDescriptor;

// Fog east of x = 40 while switched on.
class EastFog : public xScene::xFog::eFog {
public:
    // Exactly x = 40 is still clear. The tests use 50 for a fogged place and 30 for a clear one.
    bool IsPointFogged(const Vec3& point) const override { return m_enabled && point.x > 40.0f; }
};

// Each test places a pattern, which is the building not yet built, and asks the constructor
// whether a kingdom may build there. CheckConditions goes through the conditions in order, and the
// first to fail decides the result and the reason on the console. The tests therefore arrange the
// surroundings so that only the condition of interest can fail, then compare both the answer and
// the text.
class BuildingConditionsTest : public BuildingsTest::PlacementFixture {
protected:
    // The patterns go before the base TearDown, while the scene they were placed in is still
    // there.
    void TearDown() override {
        for (xEntity::eEntity* pattern : m_patterns) Game::DeleteEntity(pattern);
        PlacementFixture::TearDown();
    }
    // A pattern of the type at the point.
    xEntity::eEntity* Pattern(const char* type, Vec3 at) {
        // Only the position is set here; the null second argument leaves the direction as it was.
        xEntity::eEntity* pattern = Game::CreateBuildingPattern(xEntity::xRaw::eId(type));
        if (pattern) pattern->SetPlacement(&at, nullptr);
        m_patterns.push_back(pattern);
        return pattern;
    }
    // Without flags the check is that of a player. FLAG_PLACED_BY_GAME lifts the money and fog
    // conditions, as the tests below show.
    static bool Check(xEntity::eEntity* pattern, const char* kingdom, int flags = 0) {
        return Game::BuildingConstructor::Get()->CheckConditions(pattern, KingdomDescriptor(eTag(kingdom)), flags);
    }
    // Reasons are off unless this is called, so a test that compares console text must call it
    // first.
    static void ShowReasons() { xSet::Find("zqShowBuildingConditionFailReason")->SetText("true"); }
    static void Zone(const char* id, Vec3 at, float radius) { xHelper::eMissionZones::Get()->Add(eTag(id), at, radius); }

    std::vector<xEntity::eEntity*> m_patterns;
};

// The order is part of the behaviour, because it decides which reason is reported when several
// conditions fail. The strings are compared as spelled here.
TEST_F(BuildingConditionsTest, TheEightAreTestedInTheirOrder) {
    std::vector<std::string> names;
    for (const auto& condition : Game::BuildingConstructor::Get()->Conditions()) names.push_back(condition->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"AllowedZone", "FreeFromUnits", "FreeFromOtherBuilding", "FreeFromSewers",
                                               "FreeFromBigObjects", "EnoughtMoney", "FogOfWar", "CheckSpecialZone"}));
}

TEST_F(BuildingConditionsTest, TheFirstFailureWritesItsReasonOnlyWhenAsked) {
    // An enemy unit and a prohibited zone share the pattern's place, so two conditions would
    // refuse it. Only the first in order, AllowedZone, may be reported.
    At("foot", "blue", Vec3(10.0f, 10.0f, 0.0f));
    Game::ProhibitedBuildingsZones::Get()->Add(eTag("no_building"), Vec3(10.0f, 10.0f, 0.0f), 3.0f);
    xEntity::eEntity* pattern = Pattern("site", Vec3(10.0f, 10.0f, 0.0f));
    {
        // The inner scope ends this capture before the second one starts, so the two checks are
        // recorded apart.
        xConsole::eCapture console;
        EXPECT_FALSE(Check(pattern, "red"));
        EXPECT_TRUE(console.Lines().empty()) << console.Text();
    }
    ShowReasons();
    xConsole::eCapture console;
    EXPECT_FALSE(Check(pattern, "red"));
    EXPECT_EQ(console.Lines(), std::vector<string>{"Condition AllowedZone failed"});
}

TEST_F(BuildingConditionsTest, OnlyUnitsOfAnotherKingdomBlock) {
    ShowReasons();
    // The unit stands half a unit from the pattern's centre, well inside its area. The same spot
    // is then free for red and blocked for blue, so only the kingdom asked about makes the
    // difference.
    xEntity::eEntity* own = At("foot", "red", Vec3(10.0f, 10.0f, 0.0f));
    xEntity::eEntity* pattern = Pattern("site", Vec3(10.5f, 10.0f, 0.0f));
    EXPECT_TRUE(Check(pattern, "red"));
    xConsole::eCapture console;
    EXPECT_FALSE(Check(pattern, "blue"));
    EXPECT_EQ(console.Lines(), std::vector<string>{"Condition FreeFromUnits failed. entity{name = 'foot', id = '" +
                                                   std::to_string(own->ActorId()) + "'}"});
    Define("rock", R"({volumes {volume "body" {attributes select} {box 1 1 1}}})");
    // The rock is put exactly on the pattern and has a body but no unit extender, so it overlaps
    // without counting.
    Spawn("rock")->SetPlacement(&pattern->Position(), nullptr);
    EXPECT_TRUE(Check(pattern, "red")) << "what is no unit never blocks";
}

TEST_F(BuildingConditionsTest, TheDistanceFactorDecidesWhetherANeighbourBlocks) {
    ShowReasons();
    // Half extents 2: a neighbour 0.9 away from the pattern's area meets it once the area grows by
    // half its extents (1 on each side).
    struct Case {
        const char* neighbour;
        const char* factor;
        bool passes;
        const char* reason;
    };
    Define("sewer", R"({extenders {"sewers"}} {zones {zone "build_area" {area obb2 {center 0 0} {extent 2 2} {axis 1 0}}}})");
    // The centres are 4.9 apart and each half extent is 2, which leaves the gap of 0.9. With
    // factor 1.5 the pattern's half extent becomes 3 and reaches x = 23, past the neighbour's edge
    // at 22.9. With factor 1 it ends at 22.
    for (const Case& c : {Case{"site", "1.5", false, "Condition FreeFromOtherBuildings failed. "},
                          Case{"site", "1", true, ""},
                          Case{"sewer", "1.5", false, "Condition FreeFromSewers failed. "},
                          Case{"sewer", "1", true, ""}}) {
        SCOPED_TRACE(std::string(c.neighbour) + " at " + c.factor);
        const bool sewer = c.neighbour == std::string("sewer");
        // The sewer belongs to no kingdom, hence the null.
        xEntity::eEntity* neighbour = At(c.neighbour, sewer ? nullptr : "red", Vec3(24.9f, 20.0f, 0.0f));
        xSet::Find("zqBuildingsDistance")->SetText(c.factor);
        xEntity::eEntity* pattern = Pattern("site", Vec3(20.0f, 20.0f, 0.0f));
        xConsole::eCapture console;
        EXPECT_EQ(Check(pattern, "red"), c.passes);
        // rfind from position 0 tests whether the text begins with the reason; the rest may name
        // the neighbour. An empty reason matches any text, so for passing cases the check above is
        // the one that counts.
        EXPECT_EQ(console.Text().rfind(c.reason, 0), 0u) << console.Text();
        // The neighbour has to be gone before the next case, and the quant completes the deletion.
        // The patterns of earlier cases stay on the same spot until TearDown, and the passing
        // cases show that they do not block.
        xEntity::Delete(neighbour, 0);
        Quant();
    }
}

TEST_F(BuildingConditionsTest, MoneyIsTheGivenKingdomsAndTheGameAlwaysPays) {
    ShowReasons();
    Kingdoms().FindKingdom(KingdomDescriptor(eTag("red")))->Set(Game::TreasureKeeper::MONEY, 50.0f);
    Kingdoms().FindKingdom(KingdomDescriptor(eTag("blue")))->Set(Game::TreasureKeeper::MONEY, 500.0f);
    Game::BuildingConstructor& constructor = *Game::BuildingConstructor::Get();
    // The constructor is told red, yet the kingdom handed to the check is the one whose treasury
    // counts: with a price of 100, red fails with 50 and blue passes with 500.
    constructor.SetBuildingPattern(xEntity::xRaw::eId("site"), Game::TreasureKeeper::FromGold(100.0f),
                                   KingdomDescriptor(eTag("red")));
    xEntity::eEntity* pattern = Pattern("site", Vec3(20.0f, 20.0f, 0.0f));
    xConsole::eCapture console;
    EXPECT_FALSE(Check(pattern, "red"));
    EXPECT_EQ(console.Lines(), std::vector<string>{"Condition EnoughtMoney failed"});
    EXPECT_TRUE(Check(pattern, "blue"));
    EXPECT_TRUE(Check(pattern, "red", BuildingCondition::FLAG_PLACED_BY_GAME));
    EXPECT_FALSE(Check(pattern, "nobody")) << "a kingdom that is not there cannot pay";
}

TEST_F(BuildingConditionsTest, TheGamePlacesUnderTheFogThePlayerCannot) {
    ShowReasons();
    // The factory has to be replaced before OpenScene, since the fog is created along with the
    // scene. The new scene starts bare, so the kingdoms and the flat land are set up again.
    xScene::xFog::eFog::static_info.create = [] { return static_cast<xScene::eExtender*>(new EastFog); };
    OpenScene();
    AddKingdoms({"red", "blue"});
    FlatLand(GROUND);
    xScene::xFog::eFog::Get()->Enabled(true);
    xEntity::eEntity* pattern = Pattern("site", Vec3(50.0f, 20.0f, 0.0f));
    xConsole::eCapture console;
    EXPECT_FALSE(Check(pattern, "red"));
    EXPECT_EQ(console.Lines(), std::vector<string>{"Condition FogOfWar failed"});
    EXPECT_TRUE(Check(pattern, "red", BuildingCondition::FLAG_PLACED_BY_GAME));
    const Vec3 west(30.0f, 20.0f, 0.0f);
    // Moving the same pattern to x = 30 lets it pass without the flag, so the fog over its place
    // was the only obstacle.
    pattern->SetPlacement(&west, nullptr);
    EXPECT_TRUE(Check(pattern, "red"));
}

TEST_F(BuildingConditionsTest, ASpecialBuildingStandsOnlyInAZoneMadeForIt) {
    ShowReasons();
    // The part after "@" names the building a zone is made for, either by definition or by class.
    // The zone called "plain" has no such part and so neither admits a special building nor keeps
    // an ordinary one out.
    Zone("market@special_site", Vec3(10.0f, 10.0f, 0.0f), 3.0f);
    Zone("fair@stall", Vec3(30.0f, 10.0f, 0.0f), 3.0f);
    Zone("yard@temple", Vec3(50.0f, 10.0f, 0.0f), 3.0f);
    Zone("plain", Vec3(10.0f, 40.0f, 0.0f), 3.0f);
    struct Case {
        const char* type;
        Vec3 at;
        bool passes;
        const char* reason;
    };
    for (const Case& c : {Case{"special_site", {10, 10, 0}, true, ""},             // its definition's name
                          Case{"special_site", {30, 10, 0}, true, ""},             // one of its classes
                          Case{"special_site", {50, 10, 0}, false, ""},            // another building's zone
                          Case{"special_site", {20, 30, 0}, false, ""},            // no zone at all
                          Case{"special_site", {10, 40, 0}, false, ""},            // a zone without "@"
                          Case{"site", {14, 10, 0}, false, "Condition CheckSpecialZone failed\n"},  // touches one
                          Case{"site", {10, 40, 0}, true, ""},
                          Case{"site", {20, 30, 0}, true, ""}}) {
        // The ordinary site at x = 14 has a half extent of 2 and begins at 12, while the market
        // zone reaches 13, so they touch although the site's centre lies outside.
        SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        xEntity::eEntity* pattern = Pattern(c.type, c.at);
        xConsole::eCapture console;
        EXPECT_EQ(Check(pattern, "red"), c.passes);
        // The whole text is compared, not just its beginning: a special building refused for lack
        // of a zone writes nothing, even with reasons switched on.
        EXPECT_EQ(console.Text(), c.reason);
    }
}

TEST_F(BuildingConditionsTest, TheBuildAreaOfAPatternFollowsItAndAMissingZoneIsReported) {
    xEntity::eEntity* pattern = Pattern("site", Vec3(20.0f, 30.0f, 0.0f));
    const Vec3 north(0.0f, 1.0f, 0.0f);
    // A null position keeps the place and changes only the direction, so the area must turn with
    // the pattern while its centre and extents stay.
    pattern->SetPlacement(nullptr, &north);
    const xGeometry::eObb2 area = Game::GetBuildArea(pattern);
    EXPECT_EQ(area.center, Vec2(20.0f, 30.0f));
    EXPECT_NEAR(area.axis.x, 0.0f, 1e-6f);
    EXPECT_NEAR(area.axis.y, 1.0f, 1e-6f);
    EXPECT_EQ(area.extent, Vec2(2.0f, 2.0f));

    // Two ways to lack a build area: no zones at all, and zones of which none has that name. Both
    // give an area of zero extent and each has its own message.
    Define("zoneless", "{}");
    Define("elsewhere", R"({zones {zone "yard" {area circle {center 0 0} {radius 1}}}})");
    xConsole::eCapture console;
    EXPECT_EQ(Game::GetBuildArea(Spawn("zoneless")).extent, Vec2(0.0f, 0.0f));
    EXPECT_EQ(Game::GetBuildArea(Spawn("elsewhere")).extent, Vec2(0.0f, 0.0f));
    // A null entity is accepted and gives the default axis. It writes nothing, as the two lines
    // expected below belong to the two spawned entities.
    EXPECT_EQ(Game::GetBuildArea(nullptr).axis, Vec2(1.0f, 0.0f));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Can't find build area zone in building zoneless Buildings\\BuildingCondition line 66",
                                                    "Can't find build area zone in building elsewhere Buildings\\BuildingCondition line 77"}));
}

}  // namespace
