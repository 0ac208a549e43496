/*
 * Spawns entities for kingdoms in a fixture scene and checks which kingdoms' fog maps their visors
 * open, and when. A test places an entity, runs Quant so that its visor takes its first step, then
 * asks the maps with IsFogged and the visor for its radius, multiplier and render area. The maps
 * stay open once opened, so cases sharing a scene stand far enough apart not to answer for each
 * other. Other tests send a visor through text and back, or call OpenFogForKingdom, which opens a
 * circle without any visor.
 */
#include "Game/FogOfWar/FogVisor.h"

#include <gtest/gtest.h>

#include <string>

#include "FogFixture.h"
#include "Game/FogOfWar/FogOpening.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Delete.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/State.h"
#include "support/SdlRoundTrip.h"

namespace {

using FogVisorTest = FogTest::FogFixture;

TEST_F(FogVisorTest, AVisorOpensTheMapsOfItsKingdomsFriendsAndShowsTheCurrentPlayerItsAllies) {
    struct Case {
        const char* owner;
        bool red, blue, green, renderArea;
    };
    // Red and blue are friends and green stands alone, so a scout of red or blue opens both their
    // maps and green's opens just its own. The current player is red, which is why green's scout
    // has no render area although its visor works.
    const Case cases[] = {
        {"red", true, true, false, true},
        {"blue", true, true, false, true},
        {"green", false, false, true, false},
    };
    float x = 40.0f;
    for (const Case& c : cases) {
        // The scouts stand at 140, 240 and 340. With a radius of 15 their circles do not meet, so
        // ground opened in one case cannot pass for a result of the next.
        x += 100.0f;
        xEntity::eEntity* scout = SpawnFor("scout", c.owner, x, 100.0f);
        Quant();
        const Vec3 at{x, 100.0f, 0.0f};
        EXPECT_EQ(!Map("red").IsFogged(at), c.red) << c.owner;
        EXPECT_EQ(!Map("blue").IsFogged(at), c.blue) << c.owner;
        EXPECT_EQ(!Map("green").IsFogged(at), c.green) << c.owner;
        const Game::FogVisor* visor = Game::FogVisor::FromEntity(scout);
        EXPECT_EQ(visor->RenderArea() != nullptr, c.renderArea) << c.owner;
        EXPECT_EQ(visor->OpenedRadius(), 15.0f);
    }
}

TEST_F(FogVisorTest, TheVisorOpensWhereItsEntityMovesAndMovesItsRenderCircle) {
    xEntity::eEntity* scout = SpawnFor("scout", "blue", 100.0f, 100.0f);
    Quant();
    const Vec3 there{300.0f, 300.0f, 0.0f};
    // Shows that the target is still fogged, so the opening seen after the move can come from
    // nothing but the move.
    EXPECT_TRUE(Map("red").IsFogged(there));
    // No Quant follows. The map must open and the render circle must move within this call, once
    // the first Quant has started the visor.
    scout->SetPlacement(&there, nullptr);
    EXPECT_FALSE(Map("red").IsFogged(there));
    EXPECT_EQ(Game::FogVisor::FromEntity(scout)->RenderArea()->Position().x, 300.0f);
}

TEST_F(FogVisorTest, NothingOpensBeforeTheFirstQuantNorWhileDisabledNorWithTheFogOff) {
    // The visor is disabled by its definition, while the scout below has a working visor but is
    // spawned with the fog off. Each has its own reason to leave the map closed through three
    // steps.
    Define("blind", R"({extenders {"entitynationality"} {"fogvisor" {disabled}}})");
    SpawnFor("blind", "red", 100.0f, 100.0f);
    Fog().Enabled(false);
    SpawnFor("scout", "red", 300.0f, 300.0f);
    Quant(3);
    EXPECT_TRUE(Map("red").IsFogged({100.0f, 100.0f, 0.0f}));
    EXPECT_TRUE(Map("red").IsFogged({300.0f, 300.0f, 0.0f}));
    // Switching the fog on makes visors eligible again, but a disabled one must still open
    // nothing. That is why the place of "blind" is checked once more here.
    Fog().Enabled(true);
    EXPECT_TRUE(Map("red").IsFogged({100.0f, 100.0f, 0.0f}));
}

// A saved game's visor restored: the load's events (the fog switched as saved, the fog map made
// anew) open no map that the saved game's visor had not opened - here for a friend made since it
// last moved - and it goes on knowing the kingdom it knew.
TEST_F(FogVisorTest, ARestoredVisorOpensNoMapTheSavedGamesVisorHadNotOpened) {
    const Vec3 at{100.0f, 100.0f, 0.0f};
    const Vec3 on{300.0f, 300.0f, 0.0f};
    xEntity::eEntity* scout = SpawnFor("scout", "green", at.x, at.y);
    Quant();
    ASSERT_FALSE(Map("green").IsFogged(at));
    ASSERT_TRUE(Map("red").IsFogged(at));
    // The alliance comes after the visor's last step, so red's map is still closed at this place
    // when the game is saved. This is the difference a restored visor could wrongly wipe out.
    Diplomacy().SetRelation(Kingdom("red"), Kingdom("green"), Game::Diplomacy::ALLY);
    // The flag is in the scene's shared state and selects what a game save writes, the
    // kingdom_known mark included. It must be reset after each Store, or later stores would write
    // as for a save too.
    xScene::state.StoreFlags().bits |= xScene::STORE_GAME_SAVE;
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { scout->Store(w); });
    xScene::state.ResetStoreFlags();
    ASSERT_NE(saved.find("{kingdom_known}"), std::string::npos) << saved;
    // The first scout goes, with a step to let it go, before its text is loaded. From here on the
    // restored visor is the one scout that could open ground.
    xEntity::Delete(scout);
    Quant();

    xScene::eManager restore(xScene::eManager::MODE_RESTORE);
    // The working manager points at a local object for the length of the load. It is cleared after
    // the fog events, so that they still arrive in restore mode, and before the local dies, so
    // that no dangling pointer is left.
    xScene::WorkingManager = &restore;
    auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/test.sav");
    reader.EnterBlock();
    xEntity::eEntity* restored = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    Fog().Enabled(false);
    Fog().Enabled(true);
    eEvent(xScene::EV_FOG_MAP_REINIT).Send();
    xScene::WorkingManager = nullptr;
    ASSERT_NE(restored, nullptr);
    const Game::FogVisor* visor = Game::FogVisor::FromEntity(restored);
    EXPECT_TRUE(Map("red").IsFogged(at)) << "opened for a friend the saved game's visor had not seen";
    EXPECT_TRUE(visor->HasKingdom());
    EXPECT_NE(visor->RenderArea(), nullptr) << "green is the current player's ally now";
    xScene::state.StoreFlags().bits |= xScene::STORE_GAME_SAVE;
    // Storing again must give the very same text, which shows that the fog switching and the map
    // event changed nothing that a save keeps.
    EXPECT_EQ(StoreText([&](xIo::xSdl::eWriter& w) { restored->Store(w); }), saved);
    xScene::state.ResetStoreFlags();
    // Its next step opens its friends' maps, as the saved game's visor's would have.
    restored->SetPlacement(&on, nullptr);
    EXPECT_FALSE(Map("red").IsFogged(on));
}

TEST_F(FogVisorTest, ABuildingWithoutARadiusSeesTwiceTheLengthOfItsBuildAreaExtents) {
    // A 12 x 16 build area: extents 6 and 8, whose length is 10.
    const std::string zones =
        R"({zones {zone "build_area" {area obb2 {center 0 0} {extent 6 8} {axis 1 0} {rotate}}}})";
    Define("tower", R"({extenders {"building"} {"entitynationality"} {"fogvisor"}} )" + zones);
    Define("tower_r", R"({extenders {"building"} {"entitynationality"} {"fogvisor" {radius 7.0}}} )" + zones);
    struct Case {
        const char* id;
        const char* owner;
        float radius;
    };
    const Case cases[] = {
        {"tower", "blue", 20.0f},
        {"tower_r", "blue", 7.0f},  // a radius of its own stays
        {"tower", "red", 20.0f},    // the current player's own alike
    };
    float x = 60.0f;
    for (const Case& c : cases) {
        // Towers stand at 160, 260 and 360. The widest radius is 20, so neighbouring circles stay
        // 60 apart.
        x += 100.0f;
        xEntity::eEntity* tower = SpawnFor(c.id, c.owner, x, 100.0f);
        Quant();
        EXPECT_EQ(Game::FogVisor::FromEntity(tower)->OpenedRadius(), c.radius) << c.id << " of " << c.owner;
        // Probes one unit on either side of the rim. A radius of 20 must open y 119 and leave y
        // 121 fogged, a radius of 7 must open 106 and leave 108. This ties the number from
        // OpenedRadius to the ground really opened.
        EXPECT_FALSE(Map("red").IsFogged({x, 100.0f + c.radius - 1.0f, 0.0f})) << c.id << " of " << c.owner;
        EXPECT_TRUE(Map("red").IsFogged({x, 100.0f + c.radius + 1.0f, 0.0f})) << c.id << " of " << c.owner;
    }
}

TEST_F(FogVisorTest, ABuildingsWorkedOutRadiusIsSavedThoughTheFogMapWasMadeAnewAfterItsDefinitionCame) {
    // As in a load: the definition comes with the saved entities, the fog map is made anew after.
    Define("tower", R"({extenders {"building"} {"entitynationality"} {"fogvisor"}}
        {zones {zone "build_area" {area obb2 {center 0 0} {extent 6 8} {axis 1 0} {rotate}}}})");
    eEvent(xScene::EV_FOG_MAP_REINIT).Send();
    eEvent(Game::FogVisor::EV_FOG_ENABLED_CHANGED).Send();
    const auto* prototype = xEntity::Extender<Game::FogVisor>(xEntity::xRaw::eId("tower").Entity());
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->OpenedRadius(), Game::FogVisor::GetDefaultRadius()) << "the definition's visor is left alone";

    // The spawned tower works out its own radius, twice the length 10 of its extents, while the
    // definition's visor keeps the default.
    Game::FogVisor* visor = Game::FogVisor::FromEntity(SpawnFor("tower", "blue", 160.0f, 100.0f));
    Quant();
    ASSERT_EQ(visor->OpenedRadius(), 20.0f);
    Game::FogVisor loaded;
    std::string text;
    // The store is made against the prototype and writes what differs from it. Had the worked-out
    // 20 gone into the prototype as well, there would be no difference and the radius would be
    // missing from the save.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        *visor, loaded, [prototype](Game::FogVisor& v, xIo::xSdl::eWriter& w) { v.Store(w, prototype); },
        [](Game::FogVisor& v, xIo::xSdl::eReader& r) { v.Load(r); }, &text));
    EXPECT_NE(text.find("{radius 20.0}"), std::string::npos) << text;
}

TEST_F(FogVisorTest, AVisorPerkDoubledThenHalvedRestoresTheRadiusExactly) {
    xEntity::eEntity* scout = SpawnFor("scout", "blue", 100.0f, 100.0f);
    Quant();
    Game::FogVisor* visor = Game::FogVisor::FromEntity(scout);
    // The base radius of 15 stays and the multiplier changes: 15 * 2 = 30, then 2 * 0.5 = 1 and 15
    // again. Factors that are powers of two lose nothing in a float, so exact comparison is sound.
    // The render circle follows at once, without a Quant.
    visor->ScaleRadius(2.0f);
    EXPECT_EQ(visor->OpenedRadius(), 30.0f);
    EXPECT_EQ(visor->RenderArea()->Radius(), 30.0f);
    visor->ScaleRadius(0.5f);
    EXPECT_EQ(visor->GetMulti(), 1.0f);
    EXPECT_EQ(visor->RenderArea()->Radius(), 15.0f);
}

TEST_F(FogVisorTest, TheVisorStoresWhatDiffersFromItsPrototypeAndLoadsItBack) {
    xEntity::eEntity* scout = SpawnFor("scout", "blue", 100.0f, 100.0f);
    Game::FogVisor* visor = Game::FogVisor::FromEntity(scout);
    visor->ScaleRadius(3.0f);
    visor->SetEnabled(false);
    Game::FogVisor fresh;
    // With a null prototype there is no definition to compare against. The multiplier and the
    // disabled state must then come back from the text alone, since the fresh visor starts without
    // them.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        *visor, fresh, [](Game::FogVisor& v, xIo::xSdl::eWriter& w) { v.Store(w, nullptr); },
        [](Game::FogVisor& v, xIo::xSdl::eReader& r) { v.Load(r); }));
    EXPECT_EQ(fresh.GetMulti(), 3.0f);
    EXPECT_FALSE(fresh.IsEnabled());
}

// A saved radius is a length of the world, from 0 to its width: another is refused naming the
// block, and never reaches the next save.
TEST_F(FogVisorTest, ASavedRadiusBeyondTheWorldIsRefusedNamingTheBlock) {
    // Both ends of the range are read and half a unit beyond either is refused. At 2097152, which
    // is 2 to the 21st, neighbouring floats lie 0.25 apart, so 2097152.5 survives as a float of
    // its own and is not rounded back into the range.
    for (const auto& [radius, read] : {std::pair{"2097152.0", true}, std::pair{"0.0", true}, std::pair{"2097152.5", false},
                                       std::pair{"-0.5", false}, std::pair{"4194304", false}}) {
        SCOPED_TRACE(radius);
        Game::FogVisor visor;
        auto reader = xIo::xSdl::eReader::FromText(std::string("{radius ") + radius + "}", "mission.sav");
        if (read) {
            visor.Load(reader);
            EXPECT_EQ(visor.GetRadius(), std::stof(radius));
            continue;
        }
        try {
            visor.Load(reader);
            // Reached when Load returns without throwing, which would otherwise let a refused
            // value pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const xIo::xSdl::EFormat& error) {
            // The message repeats the number as it was written: "4194304" stays without a decimal
            // part.
            EXPECT_EQ(error.Message(), std::string("\"radius\" must be from 0.0 to 2097152.0, found ") + radius + " in block \"radius\"");
        }
    }
}

TEST_F(FogVisorTest, AnOpenerShowsItsCircleUntilTheSecondStepAndOpensTheFriendsMapsAtOnce) {
    const Vec3 at{200.0f, 200.0f, 0.0f};
    ASSERT_TRUE(Game::OpenFogForKingdom(at, 20.0f, Kingdom("blue")));
    EXPECT_FALSE(Map("red").IsFogged(at));
    EXPECT_TRUE(Map("green").IsFogged(at));
    ASSERT_EQ(Fog().Areas().size(), 1u);
    // The circle outlives the first step and goes with the second, so the count is taken after
    // each one.
    Quant();
    EXPECT_EQ(Fog().Areas().size(), 1u);
    Quant();
    EXPECT_TRUE(Fog().Areas().empty());

    Game::OpenFogForKingdom(at, 20.0f, Kingdom("green"));
    EXPECT_TRUE(Fog().Areas().empty()) << "an enemy's opening is not shown";
    Quant(2);
}

TEST_F(FogVisorTest, AnOpenerForAKingdomTheSceneLacksIsReported) {
    // The capture has to exist before the call, because it collects what is printed while it
    // lives.
    xConsole::eCapture capture;
    EXPECT_FALSE(Game::OpenFogForKingdom({10.0f, 10.0f, 0.0f}, 20.0f, Game::KingdomDescriptor(eTag("purple"))));
    ASSERT_FALSE(capture.Pieces().empty());
    EXPECT_EQ(capture.Pieces().front().mode, 3);
    // The report is recognised by its mode and its length of 68 characters, not by its wording.
    EXPECT_EQ(capture.Lines().front().size(), 68u);
    EXPECT_TRUE(Map("red").IsFogged({10.0f, 10.0f, 0.0f}));
}

TEST_F(FogVisorTest, AnOpenerStillRunningWhenTheSceneCloses) {
    // No Quant runs in between, so the opener has not taken a step when its scene is replaced.
    Game::OpenFogForKingdom({10.0f, 10.0f, 0.0f}, 20.0f, Kingdom("red"));
    OpenScene();  // the opener goes with the old scene (the leak check would see it otherwise)
}

}  // namespace
