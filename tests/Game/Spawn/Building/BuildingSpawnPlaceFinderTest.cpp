// The building spawn place finder: full queues refuse, a free origin is taken at once, an
// unplaceable type gives up in its 78th step, the first queue goes first, candidates stay on the
// map, the probe is hidden, a callback that goes takes its requests along, the special zones keep
// their own buildings and no other, and the console test.
#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingCondition.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Spawn/SpawnFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/CRC.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/MissionZones.h"
#include "engine/script/Console.h"

namespace {

using SpawnTest::PlaceRecorder;

class BuildingSpawnPlaceFinderTest : public SpawnTest::SpawnFixture {};

TEST_F(BuildingSpawnPlaceFinderTest, ASeventeenthRequestIsRefused) {
    PlaceRecorder callback;
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(Enqueue("site", Vec3(20.0f, 20.0f, 0.0f), callback));
    EXPECT_FALSE(Enqueue("site", Vec3(20.0f, 20.0f, 0.0f), callback));
    EXPECT_EQ(Finder().FirstQueue().size(), 16u);
    EXPECT_TRUE(Enqueue("site", Vec3(20.0f, 20.0f, 0.0f), callback, true)) << "the other queue has room";
}

TEST_F(BuildingSpawnPlaceFinderTest, AFreeOriginIsFoundInTheFirstStepAndTheRequestLeavesNext) {
    PlaceRecorder callback;
    ASSERT_TRUE(Enqueue("site", Vec3(20.0f, 24.0f, 7.0f), callback));
    const eSoftLink<xEntity::eEntity> probe(Finder().FirstQueue().front()->Probe());
    ASSERT_NE(probe.Get(), nullptr);
    EXPECT_FALSE(probe.Get()->Visible()) << "the probe is hidden";
    Quant();
    ASSERT_EQ(callback.found.size(), 1u);
    EXPECT_EQ(callback.found[0].type, xEntity::xRaw::eId("site"));
    EXPECT_EQ(callback.found[0].position, Vec3(20.0f, 24.0f, GROUND));
    EXPECT_EQ(probe.Get(), nullptr) << "the probe goes when the place is found";
    EXPECT_EQ(Finder().FirstQueue().size(), 1u);
    Quant();
    EXPECT_TRUE(Finder().FirstQueue().empty());
    EXPECT_EQ(callback.found.size(), 1u);
}

TEST_F(BuildingSpawnPlaceFinderTest, AnUnplaceableTypeGivesUpInItsSeventyEighthStep) {
    // A building that needs a special zone finds none.
    PlaceRecorder callback;
    ASSERT_TRUE(Enqueue("special_site", Vec3(20.0f, 20.0f, 0.0f), callback));
    xDebug::eCapture reports;
    for (int step = 1; step < 78; ++step) Quant();
    EXPECT_FALSE(Finder().FirstQueue().front()->Done());
    EXPECT_EQ(Finder().FirstQueue().front()->NextIndex(), 77 * 25);
    EXPECT_TRUE(reports.Texts().empty());
    Quant();
    EXPECT_TRUE(Finder().FirstQueue().front()->Done());
    EXPECT_EQ(reports.Texts(), std::vector<string>{"Can not spawn building special_site by BSPF cause place not found!"});
    EXPECT_TRUE(callback.found.empty());
}

// The finder places as the player's constructor does: a building that needs a special zone stands
// only in a zone made for it, and any other keeps its build area off every such zone, even where
// the search starts inside one.
TEST_F(BuildingSpawnPlaceFinderTest, ASpecialZoneTakesItsOwnBuildingAndNoOther) {
    const Vec3 plot(30.0f, 30.0f, 0.0f);
    const float radius = 6.0f;
    xHelper::eMissionZones::Get()->Add(eTag("plot@special_site"), plot, radius);
    PlaceRecorder callback;
    ASSERT_TRUE(Enqueue("site", plot, callback));
    ASSERT_TRUE(Enqueue("special_site", Vec3(10.0f, 10.0f, 0.0f), callback));
    Quant(80);
    ASSERT_EQ(callback.found.size(), 2u);
    ASSERT_EQ(callback.found[0].type, xEntity::xRaw::eId("site"));
    // The site's build area (2 x 2 half extents) lies wholly outside the zone's circle.
    const Vec2 site = callback.found[0].position.XY();
    EXPECT_GT(std::max(std::fabs(site.x - plot.x), std::fabs(site.y - plot.y)), radius + 2.0f - 1e-4f) << site.x << " " << site.y;
    EXPECT_LE((callback.found[1].position.XY() - plot.XY()).Length(), radius) << "the special site stands in its zone";
}

TEST_F(BuildingSpawnPlaceFinderTest, TheFirstQueueIsServedFirstAndEachDrawsFromItsGenerator) {
    PlaceRecorder callback;
    const uint32_t synced = xRnd::synced.Counter();
    ASSERT_TRUE(Enqueue("site", Vec3(40.0f, 40.0f, 0.0f), callback, true));
    EXPECT_EQ(xRnd::synced.Counter(), synced) << "the second queue shuffles with the local generator";
    ASSERT_TRUE(Enqueue("site", Vec3(20.0f, 20.0f, 0.0f), callback));
    EXPECT_EQ(xRnd::synced.Counter(), synced + 3u * 644u) << "the first with the peers' one";
    Quant(2);
    Quant(2);
    ASSERT_EQ(callback.found.size(), 2u);
    EXPECT_EQ(callback.found[0].position.x, 20.0f);
    EXPECT_EQ(callback.found[1].position.x, 40.0f);
}

TEST_F(BuildingSpawnPlaceFinderTest, CandidatesStayWithinTheMapAroundItsCentre) {
    // The origin, off the map, is taken by a foreign unit: the candidates are kept within
    // 32 ± 64 × 5/11.
    At("foot", "blue", Vec3(100.0f, 30.0f, 0.0f));
    PlaceRecorder callback;
    ASSERT_TRUE(Enqueue("site", Vec3(100.0f, 30.0f, 0.0f), callback));
    Quant(78);
    ASSERT_EQ(callback.found.size(), 1u);
    EXPECT_LE(callback.found[0].position.x, 32.0f + 64.0f * 5.0f / 11.0f + 1e-4f);
}

TEST_F(BuildingSpawnPlaceFinderTest, TheClearanceKeepsOtherBuildingsAndSewersAway) {
    At("site", "red", Vec3(20.0f, 20.0f, 0.0f));
    PlaceRecorder callback;
    // 8 from the building's centre, 6 from its area: a clearance of 7 refuses the origin.
    ASSERT_TRUE(Enqueue("site", Vec3(28.0f, 20.0f, 0.0f), callback, false, 7.0f));
    Quant(40);
    ASSERT_EQ(callback.found.size(), 1u);
    EXPECT_NE(callback.found[0].position.XY(), Vec2(28.0f, 20.0f));
    EXPECT_EQ(Game::CountBuildingsNear(callback.found[0].position.x, callback.found[0].position.y, 7.0f), 0);
}

TEST_F(BuildingSpawnPlaceFinderTest, WithTheDebugSwitchTheProbeShowsAndOneCandidateIsTriedAStep) {
    xSet::Find("zqShowDebugBSPF")->SetText("true");
    At("foot", "blue", Vec3(20.0f, 20.0f, 0.0f));
    PlaceRecorder callback;
    ASSERT_TRUE(Enqueue("site", Vec3(20.0f, 20.0f, 0.0f), callback));
    EXPECT_TRUE(Finder().FirstQueue().front()->Probe()->Visible());
    Quant();
    // The origin and one cell: found there, or the next step tries the second cell.
    EXPECT_TRUE(callback.found.size() == 1 || Finder().FirstQueue().front()->NextIndex() == 1);
}

TEST_F(BuildingSpawnPlaceFinderTest, ACallbackThatGoesTakesItsRequestsAlong) {
    auto callback = std::make_unique<PlaceRecorder>();
    ASSERT_TRUE(Enqueue("site", Vec3(20.0f, 20.0f, 0.0f), *callback));
    ASSERT_TRUE(Enqueue("site", Vec3(30.0f, 20.0f, 0.0f), *callback, true));
    PlaceRecorder other;
    ASSERT_TRUE(Enqueue("site", Vec3(40.0f, 20.0f, 0.0f), other));
    const eSoftLink<xEntity::eEntity> probe(Finder().FirstQueue().front()->Probe());
    callback.reset();
    EXPECT_TRUE(Finder().FirstQueue().front()->Done());
    Quant();
    EXPECT_EQ(probe.Get(), nullptr);
    Quant(6);
    ASSERT_EQ(other.found.size(), 1u) << "the other's request goes on";
    EXPECT_TRUE(Finder().SecondQueue().empty());
}

TEST_F(BuildingSpawnPlaceFinderTest, TheConsoleTestPlacesABuildingOfThePlayersKingdom) {
    Players().SetCurrentPlayer(Players().CreatePlayer("Rowan", Game::KingdomDescriptor(eTag("red"), true)));
    {
        xConsole::eCapture console;
        xConsole::ExecString("zqTestBSPF site");
        EXPECT_EQ(console.Lines(), std::vector<string>{"zqTestBSPF: no building to search from"});
        EXPECT_TRUE(Finder().SecondQueue().empty());
    }
    const xEntity::eEntity* blue = At("site", "blue", Vec3(20.0f, 20.0f, 0.0f));
    xConsole::ExecString("zqTestBSPF site");
    ASSERT_EQ(Finder().SecondQueue().size(), 1u);
    EXPECT_EQ(Finder().SecondQueue().front()->Origin(), blue->Position());
    Quant(5);
    int red = 0;
    for (const xEntity::eEntity* building : Game::BuildingObserver::Get()->GetBuildings())
        red += building && Game::KingdomTagOf(building) == eTag("red");
    EXPECT_EQ(red, 1);
}

TEST_F(BuildingSpawnPlaceFinderTest, InAMultiplayerGameTheTestAndEveryTunableButTheReasonsAreRefused) {
    At("site", "blue", Vec3(20.0f, 20.0f, 0.0f));
    const std::vector<const char*> simulation{"zqShowDebugBSPF", "zqBSPFRepitionCount", "zqBSPFCellSize", "zqBSPFRandomParts",
                                              "zqBuildingsDistance", "zqGrassRemoveAreaScale", "zqGrassRemoveProb"};
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    xConsole::eCapture console;
    xConsole::ExecString("zqTestBSPF site");
    EXPECT_TRUE(Finder().SecondQueue().empty());
    for (const char* name : simulation) {
        xSet::Find(name)->SetText(name == std::string("zqShowDebugBSPF") ? "true" : "7");
        EXPECT_EQ(xSet::Find(name)->Text(), xSet::Find(name)->DefaultText()) << name;
    }
    xSet::Find("zqShowBuildingConditionFailReason")->SetText("true");
    EXPECT_TRUE(Game::BuildingCondition::ShowFailReason()) << "only what the console shows";
    ASSERT_FALSE(console.Lines().empty());
    EXPECT_EQ(console.Lines().front(), "zqTestBSPF: refused in a multiplayer game");
    EXPECT_EQ(console.Lines().size(), 8u);
    Game::Multiplayer::Done();
}

}  // namespace
