// A piece's own life: joining its building, a second break, fading out after a break and staying
// (or going with a dead building), the destroyer's touch, static pieces, the saved form and a
// missing owner building, and the same draws on every peer.
#include "Game/Buildings/BuildingPiece.h"

#include <gtest/gtest.h>

#include "PieceFixture.h"
#include "Game/Buildings/PieceSettleDetector.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Volumes.h"

namespace {

using Game::Building;
using Game::BuildingPiece;

class BuildingPieceTest : public BuildingsTest::PieceFixture {};

// One quant is enough for the keep's pieces to find it. The test then waits for the second stage,
// in which a piece that has nothing to do drops out of the quant.
TEST_F(BuildingPieceTest, PiecesJoinTheirBuildingAndStopBeingQuanted) {
    xEntity::eEntity* keep = Place("keep");
    Quant();
    xEntity::eEntity* piece = At(keep, "p3");
    EXPECT_TRUE(PieceOf(piece).IsJoined());
    EXPECT_EQ(PieceOf(piece).OwnerBuilding(), keep);
    EXPECT_EQ(PieceOf(piece).PlaceName(), "p3");
    EXPECT_EQ(keep->Manager(), 2);
    EXPECT_TRUE(piece->Visible());
    // One quant past the threshold, written with the constant so that the test follows it when it
    // changes.
    Quant(BuildingPiece::STOP_QUANTS + 1);
    EXPECT_FALSE(piece->QuantUsage()) << "a settled intact piece rests";
}

TEST_F(BuildingPieceTest, APieceWithoutBuildingDeletesItself) {
    // Held by a soft link because the piece is gone after the quant: a raw pointer would dangle,
    // the link reads as null.
    const eSoftLink<xEntity::eEntity> stray(Spawn("keep_piece"));
    Quant();
    EXPECT_EQ(stray.Get(), nullptr);
}

TEST_F(BuildingPieceTest, ABrokenPieceFadesAndStaysHiddenWhileItsBuildingLives) {
    xEntity::eEntity* keep = Place("keep");
    Quant();
    // The number passed to Blow is the health left after it, not the damage: the destroyer test
    // below blows a keep with 60 and still reads 60.
    Blow(keep, 50.0f, Vec3(-100.0f, 0.0f, 0.0f));
    xEntity::eEntity* piece = At(keep, "p0");
    ASSERT_TRUE(PieceOf(piece).IsBroken());
    // Taken after the blow but before any quant, so the comparison at the end shows movement
    // caused by the break.
    const Vec3 flying = piece->Position();
    PieceOf(piece).BreakOff(Vec3(0.0f, 0.0f, 500.0f), Vec3());
    EXPECT_TRUE(PieceOf(piece).IsBroken()) << "a second break changes nothing";
    // At 16 ms a quant this is 14.4 s, just over the 14 s of flight and fading. A longer flight or
    // fade needs a larger count here.
    Quant(900);  // 8 s of flight, then 6 s of fading
    EXPECT_FALSE(piece->Deleted());
    EXPECT_FALSE(piece->Visible());
    EXPECT_EQ(PieceOf(piece).Opacity(), 0.0f);
    EXPECT_FALSE(PieceOf(piece).PhysicsActive());
    EXPECT_NE(piece->Position(), flying) << "it was thrown";
}

// The destroyer's touch must do its work while the notify is handled: health is read straight
// after the send, with no quant between.
TEST_F(BuildingPieceTest, AnEnemyDestroyerTouchingAnIntactPieceFellsTheBuilding) {
    Define("raider", R"({extenders {"entitynationality"} {"entityclasses" "destroyer"}})");
    Define("peasant", R"({extenders {"entitynationality"} {"entityclasses"}})");
    Diplomacy().SetRelation(Game::KingdomDescriptor(eTag("red")), Game::KingdomDescriptor(eTag("blue")),
                            Game::Diplomacy::ENEMY);
    struct Case {
        const char* name;
        const char* visitor;
        const char* kingdom;
        bool broken;
        float health;
    };
    // Each further row changes one condition of the first: the kingdom, the class tag, the state
    // of the piece. In the last row health stays at the 60 the blow left, so touching a broken
    // piece costs the building nothing.
    const Case cases[] = {
        {"an enemy destroyer", "raider", "blue", false, 0.0f},
        {"a friendly destroyer", "raider", "red", false, 100.0f},
        {"an enemy without the tag", "peasant", "blue", false, 100.0f},
        {"an enemy destroyer at a broken piece", "raider", "blue", true, 60.0f},
    };
    for (const Case& c : cases) {
        // Each row gets a new keep, since the first one ends at zero health.
        xEntity::eEntity* keep = Place("keep", "red");
        Quant();
        if (c.broken) Blow(keep, 60.0f, Vec3(-100.0f, 0.0f, 0.0f));
        xEntity::eEntity* visitor = Spawn(c.visitor);
        Game::EntityNationality::Find(visitor)->SetFatherland(Game::KingdomDescriptor(eTag(c.kingdom)));
        // The overlap is sent by hand, so the visitor need not be moved into the piece.
        xEntity::NC_Overlap(visitor).Send(At(keep, "p0"));
        EXPECT_EQ(HealthOf(keep).GetValue(), c.health) << c.name;
    }
}

// Appearing is barred on three ways: the direct call, a loaded block that asks for it, and the
// store.
TEST_F(BuildingPieceTest, AStaticPieceNeverAppearsNorSavesIt) {
    Define("stone", R"({extenders {"buildingpiece" {static}}})");
    xEntity::eEntity* stone = Spawn("stone");
    BuildingPiece& piece = PieceOf(stone);
    EXPECT_FALSE(stone->Visible()) << "static pieces spawn hidden";
    piece.StartAppearing();
    EXPECT_FALSE(piece.IsAppearing());
    LoadInto(piece, "{appearing true}");
    EXPECT_FALSE(piece.IsAppearing());
    // Without a prototype to compare with, the missing key can't be put down to its value
    // equalling the definition's.
    EXPECT_EQ(StoreOf(piece, static_cast<const BuildingPiece*>(nullptr)).find("appearing"), std::string::npos);
}

TEST_F(BuildingPieceTest, SavedPiecesRoundTripAndAMissingOwnerIsReported) {
    xEntity::eEntity* keep = Place("keep");
    Quant();
    Blow(keep, 50.0f, Vec3(-100.0f, 0.0f, 0.0f));
    for (const char* place : {"p0", "p9"}) {
        std::string text;
        EXPECT_TRUE(RoundTrip(PieceOf(At(keep, place)), PrototypeOf<BuildingPiece>("keep_piece"), &text)) << text;
    }
    const std::string text = StoreOf(PieceOf(At(keep, "p0")), PrototypeOf<BuildingPiece>("keep_piece"));
    EXPECT_NE(text.find("{broken true}"), std::string::npos) << text;
    EXPECT_NE(text.find("{placename \"p0\"}"), std::string::npos) << text;
    EXPECT_EQ(text.find("breakable"), std::string::npos) << "as the definition has it: " << text;

    xEntity::eEntity* orphan = Spawn("keep_piece");
    // Must exist before the load, which is what reports the owner that can't be found.
    xDebug::eCapture reports;
    LoadInto(PieceOf(orphan), "{ownerbuilding 0x0999} {placename \"p1\"}");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Building piece keep_piece[" + std::to_string(orphan->Id()) +
                                                    "]: missing owner building!"}));
    EXPECT_EQ(PieceOf(orphan).PlaceName(), "p1") << "the load goes on";
    // A failed owner leaves the piece without a building, so it goes in its next quant like the
    // stray piece above.
    const eSoftLink<xEntity::eEntity> link(orphan);
    Quant();
    EXPECT_EQ(link.Get(), nullptr);
}

// Breaks a keep with blows from nowhere and lets the pieces fall; the synchronised generator's draws.
uint32_t DrawsOfABreak(xEntity::eEntity* keep, std::vector<std::string>& broken) {
    // Counted as a difference, so draws made earlier, while the keep was placed, don't matter.
    const uint32_t before = xRnd::synced.Counter();
    // Health is set directly and the building told of it, with no attacker and no direction, which
    // is why the directions have to be drawn. The sixty quants after each step let the pieces move
    // before the next one.
    for (float percent : {70.0f, 40.0f, 20.0f}) {
        Game::FindExtender<Game::Health>(keep)->SetValue(percent);
        Game::Building::FromEntity(keep)->OnHealthChanged();
        for (int i = 0; i < 60; ++i) xScene::eScene::the->Quant(16);
    }
    for (const auto& [id, piece] : Game::Building::FromEntity(keep)->BrokenPieces())
        broken.push_back(Game::BuildingPiece::FromEntity(piece)->PlaceName());
    return xRnd::synced.Counter() - before;
}

// Plays the same break twice from the same seed, in two scenes, and compares the number of draws,
// the generator's final state and the places that broke. One extra or missing synchronised draw on
// either run shows up here.
TEST_F(BuildingPieceTest, EveryPeerDrawsTheSameWhenTheSameBuildingBreaks) {
    xRnd::eUseGenerator synced(xRnd::synced);
    std::vector<std::string> first;
    std::vector<std::string> second;
    // Seeded before the keep is placed, so draws made during placing or joining are covered by the
    // state comparison too.
    xRnd::synced.SetState(1234);
    xEntity::eEntity* a = Place("keep");
    Quant();
    const uint32_t drawsA = DrawsOfABreak(a, first);
    const uint32_t stateA = xRnd::synced.State();
    xEntity::Delete(a, 0);
    Quant();

    OpenScene();
    // The seed is set again after the new scene is open, so nothing drawn while opening it can
    // shift the second run.
    xRnd::synced.SetState(1234);
    xEntity::eEntity* b = Place("keep");
    Quant();
    const uint32_t drawsB = DrawsOfABreak(b, second);
    // Three draws for each of three blows. Without this lower bound, two runs that drew nothing
    // would also compare equal.
    EXPECT_GE(drawsA, 9u) << "three blows from nowhere draw their directions";
    EXPECT_EQ(drawsA, drawsB);
    EXPECT_EQ(stateA, xRnd::synced.State());
    // Compared in the order BrokenPieces yields them, so a different order fails as well as a
    // different set.
    EXPECT_EQ(first, second);
}

TEST(PieceSettleDetectorTest, RockingInPlaceSettlesAndSlowRockingStartsAgain) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, uint32_t>> feed;  // value, time
        bool settled;
    };
    // Four counted values of alternating sign settle a piece, the first one included. In the last
    // row 1, -1, 1, -1 would make four if the pause from 10 to 100 were ignored; the restart
    // leaves at most three.
    const Case cases[] = {
        {"four quick sign changes", {{1.0f, 0}, {-1.0f, 10}, {1.0f, 20}, {-1.0f, 30}}, true},
        {"three are not enough", {{1.0f, 0}, {-1.0f, 10}, {1.0f, 20}}, false},
        {"small values say nothing", {{1.0f, 0}, {-0.01f, 10}, {0.04f, 20}, {-0.02f, 30}}, false},
        {"the same sign again counts once", {{1.0f, 0}, {1.0f, 10}, {-1.0f, 20}, {-1.0f, 30}}, false},
        {"a late change starts the count again", {{1.0f, 0}, {-1.0f, 10}, {-1.0f, 100}, {1.0f, 110}, {-1.0f, 120}}, false},
    };
    for (const Case& c : cases) {
        Game::PieceSettleDetector detector;
        bool settled = false;
        // Only the answer to the last value is kept, so a row says whether the piece is settled at
        // the end of its feed.
        for (const auto& [value, time] : c.feed) settled = detector.Feed(2, value, time);
        EXPECT_EQ(settled, c.settled) << c.name;
    }
}

}  // namespace
