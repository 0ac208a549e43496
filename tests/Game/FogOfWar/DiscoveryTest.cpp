// Discovery of foreign buildings by the logical fog maps: a building of another
// kingdom, once one of its pieces is seen, is opened around its whole build
// area.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FogFixture.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingPiece.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/scene/SceneEvents.h"

namespace {

class DiscoveryTest : public FogTest::FogFixture {
protected:
    static constexpr float X = 200.0f;
    static constexpr float Y = 200.0f;

    void SetUp() override {
        FogFixture::SetUp();
        xScene::eScene::the->GameMode(true);
        Define("fort_piece", R"({extenders {"buildingpiece"}})");
        // Two pieces 20 units either side of the centre; a 12 x 16 build area
        // (reach 10).
        Define("fort",
               R"({extenders {"building"} {"entitynationality"} {"health" {value_new {max 100.0} {current 100.0}}}}
                          {skeleton {bone "root" {bone "p0" {at 20.0 0.0 0.0}} {bone "p1" {at -20.0 0.0 0.0}}}}
                          {placer {structure} {place "p0" "fort_piece"} {place "p1" "fort_piece"}}
                          {zones {zone "build_area" {area obb2 {center 0 0} {extent 6 8} {axis 1 0} {rotate}}}})");
    }

    // The fort of the kingdom at (X, Y), after the quant that puts its pieces in
    // place.
    static xEntity::eEntity* SpawnFort(const char* kingdom) {
        xEntity::eEntity* fort =
            xEntity::eSpawn(xEntity::xRaw::eId("fort")).Position({X, Y, 0.0f}).World(&xScene::eScene::the->World());
        Game::EntityNationality::Find(fort)->SetFatherland(Kingdom(kingdom));
        Quant();
        return fort;
    }
    // Quants (100 ms each) until the map has queued something, at most one
    // period's worth; the number run.
    static int QuantUntilQueued(const char* map) {
        int quants = 0;
        while (Map(map).Pending().empty() && quants < 5) {
            Quant();
            ++quants;
        }
        return quants;
    }
    static std::vector<xEntity::eEntity*> Pieces(xEntity::eEntity* fort) {
        std::vector<xEntity::eEntity*> pieces;
        for (const auto& [id, piece] : Game::Building::FromEntity(fort)->CurrentPieces()) pieces.push_back(piece);
        return pieces;
    }
    // The piece's cell (and a little around it) seen on the map.
    static void See(const char* map, const xEntity::eEntity* piece) { Map(map).OpenCircle(piece->Position(), 3.0f); }
    static bool SeenAt(const char* map, float dx, float dy) { return !Map(map).IsFogged({X + dx, Y + dy, 0.0f}); }
};

TEST_F(DiscoveryTest, AForeignBuildingWithASeenPieceOpensAroundItsBuildAreaWithinTwoPeriods) {
    xEntity::eEntity* fort = SpawnFort("green");
    const std::vector<xEntity::eEntity*> pieces = Pieces(fort);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(std::max(pieces[0]->Position().x, pieces[1]->Position().x), X + 20.0f);
    See("red", pieces[0]);

    const int queuing = QuantUntilQueued("red");  // one pass only queues the pieces
    EXPECT_EQ(Map("red").Pending(), pieces);
    EXPECT_FALSE(SeenAt("red", 0.0f, 0.0f));

    Quant(5);  // the next pass comes within one period
    EXPECT_LE(queuing + 5, 10) << "within two periods";
    EXPECT_TRUE(SeenAt("red", 0.0f, 0.0f));
    EXPECT_TRUE(SeenAt("red", 0.0f, 9.0f));
    EXPECT_FALSE(SeenAt("red", 0.0f, 12.0f)) << "the radius is half the build area's diagonal";
    EXPECT_TRUE(SeenAt("blue", 0.0f, 0.0f)) << "red's ally sees what red discovers";
    EXPECT_FALSE(SeenAt("green", 0.0f, 0.0f)) << "its owner's map has nothing to discover";
    EXPECT_TRUE(Map("red").Pending().empty()) << "a discovered building is not queued again";
}

TEST_F(DiscoveryTest, APieceSeenOnlyAfterBeingQueuedIsFoundAtTheNextPass) {
    xEntity::eEntity* fort = SpawnFort("green");
    QuantUntilQueued("red");
    ASSERT_EQ(Map("red").Pending().size(), 2u);
    Quant(5);
    EXPECT_FALSE(SeenAt("red", 0.0f, 0.0f)) << "no piece was seen: the pieces are queued again";
    EXPECT_EQ(Map("red").Pending().size(), 2u);
    See("red", Pieces(fort)[1]);
    Quant(5);
    EXPECT_TRUE(SeenAt("red", 0.0f, 0.0f));
}

TEST_F(DiscoveryTest, NothingIsQueuedForAnOwnBuildingANonHumanMapWithTheFogOffOrOutOfTheGame) {
    struct Case {
        const char* owner;
        const char* map;
        bool fogOn, gameMode;
    };
    const Case cases[] = {
        {"red", "red", true, true},     // its own building
        {"red", "green", true, true},   // green is played by no human
        {"green", "red", false, true},  // the fog is off
        {"green", "red", true, false},  // the editor, not the game
    };
    for (const Case& c : cases) {
        Fog().Enabled(c.fogOn);
        xScene::eScene::the->GameMode(c.gameMode);
        xEntity::eEntity* fort = SpawnFort(c.owner);
        for (xEntity::eEntity* piece : Pieces(fort)) See(c.map, piece);
        Quant(6);
        EXPECT_TRUE(Map(c.map).Pending().empty()) << c.owner << " on " << c.map;
        EXPECT_FALSE(SeenAt(c.map, 0.0f, 0.0f)) << c.owner << " on " << c.map;
        xEntity::Delete(fort, 0);
        Quant();
    }
}

TEST_F(DiscoveryTest, APieceDeletedWhilePendingIsSkipped) {
    xEntity::eEntity* fort = SpawnFort("green");
    const std::vector<xEntity::eEntity*> pieces = Pieces(fort);
    ASSERT_EQ(pieces.size(), 2u);
    for (xEntity::eEntity* piece : pieces) See("red", piece);
    QuantUntilQueued("red");
    ASSERT_EQ(Map("red").Pending(), pieces);
    xEntity::Delete(pieces[0], 0);
    EXPECT_EQ(Map("red").Pending(), (std::vector<xEntity::eEntity*>{nullptr, pieces[1]}));
    Quant(5);
    EXPECT_TRUE(SeenAt("red", 0.0f, 0.0f)) << "the other seen piece still discovers the building";
}

TEST_F(DiscoveryTest, AForeignBuildingOfALoadedGameIsQueuedByAPassInTheFirstQuantAfterTheLoad) {
    // Restored as a load restores it: read, spawned while the world is restoring, then the scene
    // is ready.
    xEntity::eWorld& world = xScene::eScene::the->World();
    xEntity::eEntity* fort =
        xEntity::eSpawn(xEntity::xRaw::eId("fort")).Position({X, Y, 0.0f}).World(&world).DisableSpawn();
    ASSERT_NE(fort, nullptr);
    Game::EntityNationality::Find(fort)->SetFatherland(Kingdom("green"));
    world.Restoring(true);
    fort->Spawn();
    eEvent(xScene::EV_SCENE_READY).Send();
    world.Restoring(false);
    EXPECT_EQ(Pieces(fort).size(), 2u) << "the loaded building's pieces are in its sets before the first quant";

    // The saved game's pass falls in the first quant after the load; the map hears the quant before
    // the entities are quanted.
    Map("red").DiscoveryTimer().SetDue(eQuantImpl::current + 1);
    Quant();
    EXPECT_EQ(Map("red").Pending(), Pieces(fort)) << "queued as the game that was saved queues them";
}

}  // namespace
