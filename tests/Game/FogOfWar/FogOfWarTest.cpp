/*
 * Checks what the fog makes of points and entities, and what a save keeps of it. Point queries go
 * to the map of the current player, red, where one circle is open; hiding is asked per kingdom. An
 * entity that walks into fog gets its in-fog flag at once but is drawn until its opacity has faded
 * to 0. The last tests cover the stored on/off state and the fog file beside a saved game.
 */
#include "Game/FogOfWar/FogOfWar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FogFixture.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Opacity.h"
#include "engine/io/Repository.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace {

class FogOfWarTest : public FogTest::FogFixture {
protected:
    void SetUp() override {
        FogFixture::SetUp();
        Define("walker", R"({extenders {"entitynationality"} {"entityclasses" "unit"}})");
        Define("rock", R"({extenders {"entitynationality"}})");
        // Red sees around (100, 100); (300, 300) lies far beyond the radius of 30 and serves as
        // the fogged point.
        Map("red").OpenCircle({100.0f, 100.0f, 0.0f}, 30.0f);
    }
    static Game::FogOfWar& Fow() { return *Game::FogOfWar::Get(); }
    static bool InFog(const xEntity::eEntity* e) { return xEntity::xFlags::Get(e, Game::FogOfWar::FlagInFog()) != 0; }
    static bool NeedsRender(const xEntity::eEntity* e) {
        return xEntity::xFlags::Get(e, Game::FogOfWar::FlagNeedRender()) != 0;
    }
};

TEST_F(FogOfWarTest, TheSceneFogIsTheGamesAndAnswersFromTheCurrentPlayersMap) {
    ASSERT_NE(Game::FogOfWar::Get(), nullptr);
    ASSERT_NE(Game::FogManager::Get(), nullptr);
    EXPECT_FALSE(Fow().IsPointFogged({100.0f, 100.0f, 0.0f}));
    EXPECT_TRUE(Fow().IsPointFogged({300.0f, 300.0f, 0.0f}));
    // Cells run from 0 to 511 at one unit each, so x = 512 is past the last one, and a point off
    // the map counts as fogged.
    EXPECT_TRUE(Fow().IsPointFogged({512.0f, 100.0f, 0.0f})) << "the right edge lies outside";
    Fog().Enabled(false);
    EXPECT_FALSE(Fow().IsPointFogged({300.0f, 300.0f, 0.0f}));
}

TEST_F(FogOfWarTest, AnEntityIsHiddenPerKingdomOnlyOnHumanMapsWithTheFogOn) {
    // At x = 512 the rock is off the map, which hides it from red just as a fogged cell does.
    xEntity::eEntity* rock = SpawnFor("rock", "green", 512.0f, 100.0f);
    const Game::Kingdom& red = *Kingdoms().FindKingdomByName("red");
    const Game::Kingdom& blue = *Kingdoms().FindKingdomByName("blue");  // not played by a human
    EXPECT_TRUE(Game::FogOfWar::IsEntityHidden(rock, red));
    EXPECT_FALSE(Game::FogOfWar::IsEntityHidden(rock, blue));
    const Vec3 fogged{300.0f, 300.0f, 0.0f}, open{100.0f, 100.0f, 0.0f};
    rock->SetPlacement(&fogged, nullptr);
    EXPECT_TRUE(Game::FogOfWar::IsEntityHidden(rock, red));
    rock->SetPlacement(&open, nullptr);
    EXPECT_FALSE(Game::FogOfWar::IsEntityHidden(rock, red));
    // The flag wins over the cell: the same fogged point hid the rock above.
    xEntity::xFlags::Set(rock, xEntity::xFlags::not_fogable, 1);
    rock->SetPlacement(&fogged, nullptr);
    EXPECT_FALSE(Game::FogOfWar::IsEntityHidden(rock, red));
}

TEST_F(FogOfWarTest, AnEntityInAnOpenCellShowsAtOnceAndOneWalkingIntoFogIsReportedOnceAndFadesOverASecond) {
    KingdomsTest::EventRecorder underFog({Game::FogOfWar::EV_UNIT_UNDER_FOG});
    xEntity::eEntity* walker = SpawnFor("walker", "green", 100.0f, 100.0f);
    Fow().ProcessNewEntities();
    EXPECT_FALSE(InFog(walker));
    EXPECT_EQ(xEntity::xOpacity::Get(walker), 1.0f);
    EXPECT_TRUE(Fow().IsEntityVisible(walker));

    const Vec3 fogged{300.0f, 300.0f, 0.0f};
    walker->SetPlacement(&fogged, nullptr);
    // The first call finds the step into fog and reports it; the second finds the walker already
    // in fog, so it still returns true but sends no second event.
    EXPECT_TRUE(Fow().UpdateEntityFog(walker));
    EXPECT_TRUE(Fow().UpdateEntityFog(walker));
    EXPECT_EQ(underFog.received.size(), 1u);
    EXPECT_TRUE(InFog(walker));
    EXPECT_TRUE(NeedsRender(walker)) << "still drawn while it fades";
    EXPECT_TRUE(Fow().IsEntityVisible(walker));
    // 5 quants of 100 ms are half of the one-second fade, which takes the opacity from 1 to 0.5.
    Quant(5);  // half a second
    EXPECT_NEAR(xEntity::xOpacity::Get(walker), 0.5f, 0.01f);
    Quant(5);
    EXPECT_EQ(xEntity::xOpacity::Get(walker), 0.0f);
    EXPECT_FALSE(NeedsRender(walker));
    EXPECT_FALSE(Fow().IsEntityVisible(walker));
    EXPECT_EQ(Game::FogManager::Get()->LiveFades(), 0);
}

TEST_F(FogOfWarTest, AnEntityPlacedInFogIsHiddenAtOnceWithoutAFade) {
    xEntity::eEntity* rock = SpawnFor("rock", "green", 300.0f, 300.0f);
    // The rock is already in fog when it is first handled, so its opacity goes straight to 0 and
    // no fade is started.
    Fow().ProcessNewEntities();
    EXPECT_TRUE(InFog(rock));
    EXPECT_EQ(xEntity::xOpacity::Get(rock), 0.0f);
    EXPECT_EQ(Game::FogManager::Get()->LiveFades(), 0);
}

TEST_F(FogOfWarTest, TheEnabledStateIsStoredAndTheProhibitionKeepsALoadedFogOff) {
    EXPECT_EQ(StoreText([&](xIo::xSdl::eWriter& w) { Fow().StoreTo(w, xScene::PLACE_MISSION); }), "true\n");
    // While this variable is set, a stored true leaves the fog off. It is cleared below and the
    // same text read again, which shows that the variable alone made the difference.
    xSet::RegisterBool(Game::FogOfWar::PROHIBIT_VARIABLE, false).Set(true);
    auto reader = xIo::xSdl::eReader::FromText("true\n", "/map/test/test.mi");
    Fow().LoadFrom(reader, xScene::PLACE_MISSION);
    EXPECT_FALSE(Fog().Enabled());
    xSet::RegisterBool(Game::FogOfWar::PROHIBIT_VARIABLE, false).Set(false);
    auto again = xIo::xSdl::eReader::FromText("true\n", "/map/test/test.mi");
    Fow().LoadFrom(again, xScene::PLACE_MISSION);
    EXPECT_TRUE(Fog().Enabled());
}

// The fog file goes with a game's save; the level editor's store of a level leaves none beside it
// for the next game to start from.
TEST_F(FogOfWarTest, AGameSaveWritesTheFogFileAndAnEditorSaveOfTheLevelWritesNone) {
    TestSupport::TempFolder folder;
    for (const char* sub : {"editor", "game"}) std::filesystem::create_directories(folder.Path() / sub);
    ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/map/fogsave/"));
    const auto write = [](int mode, const char* at) {
        xScene::eManager manager(mode);
        manager.MapName(std::string(at) + "x.map");
        manager.MissionName(std::string(at) + "x.mi");
        manager.StateName(std::string(at) + "state.sav");
        // A game save goes through Process, the editor's temporary store through Store.
        return mode == xScene::eManager::MODE_SAVE ? manager.Process() : manager.Store();
    };
    xScene::eScene::the->GameMode(false);
    ASSERT_TRUE(write(xScene::eManager::MODE_TEMPORARY, "/map/fogsave/editor/"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "editor" / "kingdoms.fogmap.tga"));
    // The mission file shows that the store did write, so the fog file is not missing because of a
    // failed save.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "editor" / "x.mi"));

    xScene::eScene::the->GameMode(true);
    ASSERT_TRUE(write(xScene::eManager::MODE_SAVE, "/map/fogsave/game/"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "game" / "kingdoms.fogmap.tga"));
}

}  // namespace
