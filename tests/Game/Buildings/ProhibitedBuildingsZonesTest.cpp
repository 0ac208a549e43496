// The prohibited building zones: polygons dropped at the mission's start with a line each, the
// other zones kept in order; the zones' stored form.
#include "Game/Buildings/ProhibitedBuildingsZones.h"

#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"

namespace {

using Game::ProhibitedBuildingsZones;

class ProhibitedBuildingsZonesTest : public BuildingsTest::BuildingFixture {};

TEST_F(ProhibitedBuildingsZonesTest, ConcaveZonesGoWhenTheMissionStarts) {
    ProhibitedBuildingsZones* zones = ProhibitedBuildingsZones::Get();
    ASSERT_NE(zones, nullptr);
    LoadBlock(*zones, R"({zone "east" {position 10 0 0} {radius 3}}
                         {zone "lake" {position 0 0 0} {area concave {points 0 0 6 0 3 5 3 1}}}
                         {zone "west" {position 0 10 0} {area obb2 {center 0 0} {extent 4 3} {axis 1 0}}})");
    xConsole::eCapture console;
    eEvent(ProhibitedBuildingsZones::EV_REMOVE_CONCAVE_ZONES).Send();
    EXPECT_EQ(console.Lines(), std::vector<string>{"Concave (yellow) prohibited zone lake deleted to avoid application crash"});
    std::vector<string> left;
    for (const xHelper::eZone* zone : zones->Zones())
        if (zone) left.push_back(zone->Name());
    EXPECT_EQ(left, (std::vector<string>{"east", "west"}));
    const std::string stored = StoreBlock(*zones);
    EXPECT_EQ(stored.find("lake"), std::string::npos) << stored;
    EXPECT_NE(stored.find("west"), std::string::npos) << stored;
}

}  // namespace
