/*
 * Follows a fog zone from the check in a quant to the opened cells on the maps. A unit found in a
 * closed zone leads to an action on the loopback wire, and the multiplayer update then carries it
 * out. So the tests read the wire for what was asked and the fog maps for what was done. Further
 * tests cover the stored list of closed zones, the removal of concave zones, the action's text and
 * the editor's page.
 */
#include "Game/FogOfWar/AutofogZones.h"

#include <gtest/gtest.h>

#include "FogFixture.h"
#include "Game/FogOfWar/AutofogZoneManagerBar.h"
#include "Game/FogOfWar/OpenFogOfWarUserAction.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Zone.h"
#include "engine/ui/PanelEditor.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

class AutofogZonesTest : public FogTest::FogFixture {
protected:
    void SetUp() override {
        FogFixture::SetUp();
        xScene::eScene::the->GameMode(true);
        Define("soldier", R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"}})");
        // Three circles in a row, each touching the next, and one far off.
        Zones().Add(eTag("west"), {100.0f, 100.0f, 0.0f}, 10.0f);
        // Neighbouring centres are 18 apart and two radii add up to 20, so the circles overlap;
        // west and east are 36 apart and are joined only through this one.
        Zones().Add(eTag("middle"), {118.0f, 100.0f, 0.0f}, 10.0f);
        Zones().Add(eTag("east"), {136.0f, 100.0f, 0.0f}, 10.0f);
        Zones().Add(eTag("far"), {400.0f, 400.0f, 0.0f}, 10.0f);
        Zones().Init();
    }
    static Game::AutofogZones& Zones() { return *Game::AutofogZones::Get(); }
    // The zone ids of the actions written so far, in order.
    static std::vector<std::string> ActionZones() {
        std::vector<std::string> zones;
        for (const std::string& bytes : Loopback::Wire()) {
            // The first quote, space, quote in the text stands between the action's name and its
            // zone, so the zone id starts 3 characters further on and runs to the next quote.
            const size_t start = bytes.find("\" \"") + 3;
            zones.push_back(bytes.substr(start, bytes.find('"', start) - start));
        }
        return zones;
    }
    // The order matters: the quant tests the zones and writes the actions, and the update after it
    // carries them out, so one step shows the finished opening.
    static void Step() {
        Quant();
        Game::Multiplayer::Update(16, 16);
    }
};

TEST_F(AutofogZonesTest, AUnitInAZoneOpensItAndTheZonesChainedToItInOneStepTheUnitsZoneFirst) {
    // The unit is 1 from the centre of east and 19 from that of middle, whose radius is 10, so
    // middle and west can open only through the chain.
    SpawnFor("soldier", "red", 137.0f, 100.0f);  // inside "east", the third zone checked
    Step();  // west: nobody
    Step();  // middle: nobody
    EXPECT_TRUE(Loopback::Wire().empty());
    Step();
    EXPECT_EQ(ActionZones(), (std::vector<std::string>{"east", "middle", "west"}));
    EXPECT_EQ(Zones().NotOpened().size(), 1u);
    for (const Vec3& centre : {Vec3{100.0f, 100.0f, 0.0f}, Vec3{118.0f, 100.0f, 0.0f}, Vec3{136.0f, 100.0f, 0.0f}}) {
        EXPECT_FALSE(Map("red").IsFogged(centre));
        EXPECT_FALSE(Map("blue").IsFogged(centre)) << "the ally sees it too";
        EXPECT_TRUE(Map("green").IsFogged(centre));
    }
    EXPECT_TRUE(Map("red").IsFogged({400.0f, 400.0f, 0.0f}));
}

TEST_F(AutofogZonesTest, TwoUnitsInOneZoneGiveTwoActionsAndEnemiesNone) {
    SpawnFor("soldier", "red", 400.0f, 400.0f);
    SpawnFor("soldier", "red", 401.0f, 401.0f);
    SpawnFor("soldier", "green", 100.0f, 100.0f);
    // One zone is checked per step, so the fourth step reaches far. Both red units are found
    // before the update opens it, hence two actions; green's unit stands in west, which stays
    // closed.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(ActionZones(), (std::vector<std::string>{"far", "far"}));
    EXPECT_EQ(Zones().NotOpened().size(), 3u);
}

TEST_F(AutofogZonesTest, ALoadedNotOpenedListIsKeptAndStoredAgain) {
    const std::string state = StoreText([&](xIo::xSdl::eWriter& w) { Zones().StoreTo(w, xScene::PLACE_STATE); });
    EXPECT_EQ(state, "{not_opened \"west\" \"middle\" \"east\" \"far\"}\n");
    auto reader = xIo::xSdl::eReader::FromText("{not_opened \"far\" \"nowhere\" \"west\"}\n", "@/saves/x/state.sav");
    Zones().LoadFrom(reader, xScene::PLACE_STATE);
    // Init after a load keeps the loaded list in its own order, far before west, and drops
    // nowhere, which names no zone.
    Zones().Init();
    EXPECT_TRUE(Zones().StateLoaded());
    EXPECT_EQ(StoreText([&](xIo::xSdl::eWriter& w) { Zones().StoreTo(w, xScene::PLACE_STATE); }),
              "{not_opened \"far\" \"west\"}\n");
}

TEST_F(AutofogZonesTest, APolygonZoneIsDeletedFromBothListsWithItsName) {
    // The corner at 3 1 lies inside the triangle of the other three points, which makes the area
    // concave.
    LoadBlock(Zones(), R"({zone "bent" {position 200 200 0} {area concave {points 0 0 6 0 3 5 3 1}}})");
    Zones().Init();
    ASSERT_EQ(Zones().NotOpened().size(), 5u);
    xConsole::eCapture capture;
    eEvent(Game::AutofogZones::EV_REMOVE_CONCAVE_ZONES).Send();
    EXPECT_EQ(capture.Lines(),
              (std::vector<std::string>{"Concave (yellow) prohibited zone bent deleted to avoid application crash"}));
    EXPECT_EQ(Zones().Find(eTag("bent")), nullptr);
    EXPECT_EQ(Zones().NotOpened().size(), 4u);
    for (int i = 0; i < 6; ++i) Step();  // the deleted zone is never tested
}

TEST_F(AutofogZonesTest, TheActionOpensItsZoneSavedAndReadBackAndIgnoresAZoneGone) {
    Game::OpenFogOfWarUserAction action(eTag("middle"), Kingdom("red"));
    Game::ApplyUserAction(action);
    Game::OpenFogOfWarUserAction gone(eTag("nowhere"), Kingdom("red"));
    // Both actions reach the wire, the one for a missing zone too; the opening itself waits for
    // the update below.
    Game::ApplyUserAction(gone);
    ASSERT_EQ(Loopback::Wire().size(), 2u);
    EXPECT_EQ(Loopback::Wire()[0],
              "{action \"OpenFogOfWarUserAction\" \"middle\"\n\t{kingdomdescriptor \"red\"}\n\t{humanplayer true}\n}\n");
    xConsole::eCapture capture;
    Game::Multiplayer::Update(16, 16);
    EXPECT_FALSE(Map("red").IsFogged({118.0f, 100.0f, 0.0f}));
    EXPECT_NE(capture.Text().find("Opening FOW to zone {name= middle} and kingdom{name= red}"), std::string::npos) << capture.Text();
}

TEST_F(AutofogZonesTest, TheEditorBarEditsThemInATallList) {
    const xSceneControl::ePanelEditorInfo* page = xSceneControl::FindPanelEditor("mission_editor/autofog zones");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->group, "mission_editor");
    EXPECT_EQ(page->order, 10.0f);
    std::unique_ptr<xUi::eDialog> made(page->creator());
    auto* bar = dynamic_cast<Game::AutofogZoneManagerBar*>(made.get());
    ASSERT_NE(bar, nullptr);
    bar->Create();
    EXPECT_EQ(bar->Zones(), Game::AutofogZones::Get());
    EXPECT_NE(bar->Zones(), nullptr);
    EXPECT_EQ(bar->ListHeight(), Game::ZoneManagerBar::LIST_HEIGHT);
}

}  // namespace
