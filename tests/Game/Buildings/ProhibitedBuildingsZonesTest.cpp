// The prohibited building zones: polygons dropped at the mission's start with a line each, the
// other zones kept in order; the zones' stored form; the editor's bar for them; the warning for a
// missing mission zone.
#include "Game/Buildings/ProhibitedBuildingsZones.h"

#include <gtest/gtest.h>

#include <memory>

#include "BuildingFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/Event.h"
#include "engine/scene/MissionZones.h"
#include "engine/ui/PanelEditor.h"
#include "Game/Buildings/WarnMissingMissionZone.h"
#include "Game/Buildings/ZoneManagerBar.h"

namespace {

using Game::ProhibitedBuildingsZones;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ProhibitedBuildingsZonesTest : public BuildingsTest::BuildingFixture {};

TEST_F(ProhibitedBuildingsZonesTest, ConcaveZonesGoWhenTheMissionStarts) {
    ProhibitedBuildingsZones* zones = ProhibitedBuildingsZones::Get();
    ASSERT_NE(zones, nullptr);
    // The point (3, 1) lies inside the triangle of the other three, so "lake" really is concave.
    // It stands between a circle and a box, which shows that removing from the middle keeps the
    // order of the rest.
    LoadBlock(*zones, R"({zone "east" {position 10 0 0} {radius 3}}
                         {zone "lake" {position 0 0 0} {area concave {points 0 0 6 0 3 5 3 1}}}
                         {zone "west" {position 0 10 0} {area obb2 {center 0 0} {extent 4 3} {axis 1 0}}})");
    xConsole::eCapture console;
    // Sent by hand in place of a mission's start. The capture above must already exist to catch
    // the line.
    eEvent(ProhibitedBuildingsZones::EV_REMOVE_CONCAVE_ZONES).Send();
    EXPECT_EQ(console.Lines(), std::vector<string>{"Concave (yellow) prohibited zone lake deleted to avoid application crash"});
    std::vector<string> left;
    // Null entries are passed over, so only the names and their order matter here.
    for (const xHelper::eZone* zone : zones->Zones())
        if (zone) left.push_back(zone->Name());
    EXPECT_EQ(left, (std::vector<string>{"east", "west"}));
    // A dropped zone must not come back with the next load, so the stored text is checked as well
    // as the list.
    const std::string stored = StoreBlock(*zones);
    EXPECT_EQ(stored.find("lake"), std::string::npos) << stored;
    EXPECT_NE(stored.find("west"), std::string::npos) << stored;
}

TEST_F(ProhibitedBuildingsZonesTest, TheEditorBarEditsThemInATallList) {
    // The level editor makes the bar from its page record.
    const xSceneControl::ePanelEditorInfo* page =
        xSceneControl::FindPanelEditor("mission_editor/prohibited buildungs zones");
    // The page is found by its group and name joined with a slash. The name must be spelled
    // exactly as it was registered, here and in the check below.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->group, "mission_editor");
    EXPECT_EQ(page->name, "prohibited buildungs zones");
    EXPECT_EQ(page->order, 8.0f);
    // The creator hands over a raw pointer, which is owned from here on. The bar used below is
    // only a reference into it, valid as long as this pointer lives.
    std::unique_ptr<xUi::eDialog> made(page->creator());
    auto* created = dynamic_cast<Game::ZoneManagerBar*>(made.get());
    ASSERT_NE(created, nullptr);
    Game::ZoneManagerBar& bar = *created;
    bar.Create();
    // The bar works on the global zones themselves, not on a copy.
    EXPECT_EQ(bar.Zones(), ProhibitedBuildingsZones::Get());
    EXPECT_EQ(bar.ListHeight(), Game::ZoneManagerBar::LIST_HEIGHT);
    // A second dialog goes below the list.
    bar.AddChild(std::make_unique<xUi::eDialog>("buttons"));
    // Create runs again to lay out the added dialog. Two children in all show that the second call
    // makes no second list.
    bar.Create();
    const auto& children = bar.Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1]->X(), 0);
    EXPECT_EQ(children[1]->Y(), children[0]->Height() + Game::ZoneManagerBar::GAP);
}

TEST_F(ProhibitedBuildingsZonesTest, AMissingMissionZoneIsWarnedOf) {
    xHelper::eMissionZones* mission = xHelper::eMissionZones::Get();
    ASSERT_NE(mission, nullptr);
    // The one zone that exists, so that the first case stays silent.
    mission->Add(eTag("market"), Vec3(0.0f, 0.0f, 0.0f), 5.0f);
    struct Case {
        const char* zone;
        const char* message;
        std::vector<string> lines;
    } cases[] = {
        {"market", "", {}},
        {"harbour", "", {"<spell cast> trigger warning: can't find zone <harbour>"}},
        {"harbour", "no harbour here", {"no harbour here"}},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the lines of one from counting in the next. A message
        // given by the caller replaces the whole default line, along with its trigger and zone
        // names.
        xConsole::eCapture console;
        Game::WarnMissingMissionZone(c.zone, "spell cast", c.message);
        EXPECT_EQ(console.Lines(), c.lines) << c.zone << " / " << c.message;
        for (const auto& piece : console.Pieces()) EXPECT_EQ(piece.mode, xConsole::MODE_ERROR);
    }
}

}  // namespace
