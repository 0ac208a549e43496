// The building's health on its pieces: breaking towards the blow, repair from the bottom up,
// completion with the scaffold going, fire and smoke, the sounds, destruction and the piece limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/MessageOf.h"
#include "PieceFixture.h"
#include "support/BoxCapture.h"
#include "Game/Units/FXAttachment.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"

namespace {

using BuildingsTest::EventRecorder;
using BuildingsTest::SoundRecorder;
using Game::Building;
using Strings = std::vector<std::string>;

// Changes a placed building's health and follows what this does to its pieces, effects, sounds and
// events. A blow carries a source point that chooses which pieces break, while a plain percentage
// set above the old one repairs them. Most outcomes are read right after the change, but fading,
// flying and removal need many quants, at about 16 ms each. Raw pointers to pieces outlive the
// pieces in those waits, so soft links are used to see them go.
class BuildingDamageTest : public BuildingsTest::PieceFixture {};

TEST_F(BuildingDamageTest, PiecesBreakNearestToTheBlowFirstAndAllAtTenPercent) {
    struct Case {
        const char* name;
        float percent;
        Vec3 source;
        Strings broken;
    };
    // The pieces p0 to p9 run from left to right and from high to low. A blow from the left at 50
    // percent therefore takes p0 to p5 and one from the right p4 to p9, while a zero source falls
    // back to height and takes p0 to p5 again.
    const Case cases[] = {
        {"from the left, 95 -> 50: six of ten", 50.0f, Vec3(-100.0f, 0.0f, 0.0f), {"p0", "p1", "p2", "p3", "p4", "p5"}},
        {"from the right", 50.0f, Vec3(100.0f, 0.0f, 0.0f), {"p4", "p5", "p6", "p7", "p8", "p9"}},
        {"from nowhere: the highest", 50.0f, Vec3(), {"p0", "p1", "p2", "p3", "p4", "p5"}},
        {"one piece, a tie between p4 and p5: the lower id", 90.0f, Vec3(9.0f, 0.0f, 4.5f), {"p4"}},
        {"at ten percent all of them", 10.0f, Vec3(100.0f, 0.0f, 0.0f),
         {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"}},
    };
    for (const Case& c : cases) {
        xEntity::eEntity* keep = Place("keep");
        Quant();
        ASSERT_EQ(Of(keep).IntactPieces().size(), 10u) << c.name;
        Blow(keep, c.percent, c.source);
        EXPECT_EQ(Places(Of(keep).BrokenPieces()), c.broken) << c.name;
        // Broken and intact pieces must add up to ten: no piece may be in both lists or drop out
        // of them.
        EXPECT_EQ(Of(keep).IntactPieces().size() + c.broken.size(), 10u) << c.name;
        for (const auto& [id, piece] : Of(keep).BrokenPieces()) EXPECT_TRUE(PieceOf(piece).IsBroken()) << c.name;
    }
}

// At 10 percent the ordinary keep loses all its pieces; here the same blow must leave all ten
// current and visible.
TEST_F(BuildingDamageTest, ABuildingWithoutBreakablePiecesBreaksNone) {
    xEntity::eEntity* keep = Place("keep_plain");
    Quant();
    EXPECT_EQ(Of(keep).CurrentPieces().size(), 10u);
    Blow(keep, 10.0f, Vec3(100.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Of(keep).BrokenPieces().empty());
    for (const auto& [id, piece] : Of(keep).CurrentPieces()) EXPECT_TRUE(piece->Visible());
}

TEST_F(BuildingDamageTest, ATinyChangeIsNotProcessedSoundsAndDrawsIncluded) {
    xEntity::eEntity* keep = Place("keep");
    Quant();
    SetPercent(keep, 1.0f);
    // Listening and the draw count start after the drop to 1 percent, so the sounds and draws of
    // that drop are not counted.
    SoundRecorder sounds;
    sounds.Listen(keep);
    const uint32_t draws = xRnd::synced.Counter();
    // This literal rounds to the float right after 1, so the health does change, but by too little
    // to be handled; the last handled percentage stays exactly 1.
    HealthOf(keep).SetValue(1.0000001f);
    Quant();
    EXPECT_TRUE(sounds.records.empty());
    EXPECT_EQ(Of(keep).LastUpdatedHealthPercent(), 1.0f);
    EXPECT_EQ(xRnd::synced.Counter(), draws);
}

// The price of a piece is the way from the current health up to 95 divided by the broken pieces:
// (95 - 50) / 6 = 7.5. Six steps of 7.5 lead from 50 to 95, and each must put back exactly one
// piece.
TEST_F(BuildingDamageTest, RepairPutsOnePieceBackPerShareLowestFirst) {
    xEntity::eEntity* keep = Place("keep");
    Quant();
    Blow(keep, 50.0f, Vec3(-100.0f, 0.0f, 0.0f));
    ASSERT_EQ(Of(keep).BrokenPieces().size(), 6u);
    std::vector<xEntity::eEntity*> before;
    // Repair puts a new entity in the old one's place, so comparing with these pointers tells
    // which places have been rebuilt.
    for (int i = 0; i < 10; ++i) before.push_back(At(keep, "p" + std::to_string(i)));

    Strings rebuilt;
    for (int step = 1; step <= 6; ++step) {
        SetPercent(keep, 50.0f + 7.5f * static_cast<float>(step));
        EXPECT_EQ(Of(keep).OnePieceHealthPercent(), 7.5f);
        EXPECT_EQ(Of(keep).BrokenPieces().size(), static_cast<std::size_t>(6 - step)) << "at " << 50 + 7.5 * step;
        for (int i = 0; i < 10; ++i) {
            const std::string place = "p" + std::to_string(i);
            // A place is added the first time its entity differs, which makes the list the order
            // of repair. Later the old pointers are only compared here, not followed.
            if (At(keep, place) != before[static_cast<std::size_t>(i)] &&
                std::find(rebuilt.begin(), rebuilt.end(), place) == rebuilt.end())
                rebuilt.push_back(place);
        }
    }
    EXPECT_EQ(rebuilt, (Strings{"p5", "p4", "p3", "p2", "p1", "p0"}));
    EXPECT_EQ(Of(keep).IntactPieces().size(), 10u);
    xEntity::eEntity* fresh = At(keep, "p0");
    EXPECT_TRUE(PieceOf(fresh).IsAppearing());
    EXPECT_TRUE(PieceOf(before[0]).IsVanishing()) << "the old piece fades out";
    // The old piece is still fading at this point, so the link can be made; after the wait of 300
    // quants, about 4.8 s, it must be empty.
    const eSoftLink<xEntity::eEntity> old(before[0]);

    Quant(300);
    EXPECT_FALSE(PieceOf(fresh).IsAppearing());
    EXPECT_EQ(PieceOf(fresh).Opacity(), 1.0f);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_FALSE(keep->Deleted()) << "the new pieces keep the building";
}

// A new break makes the stored price worthless, so it goes to -1 and the next repair works it out
// again from 30 percent: (95 - 30) / broken. The broken pieces are counted before that repair,
// which may change their number.
TEST_F(BuildingDamageTest, ABreakAfterRepairRecomputesThePriceOfAPiece) {
    xEntity::eEntity* keep = Place("keep");
    Quant();
    Blow(keep, 50.0f, Vec3(-100.0f, 0.0f, 0.0f));
    SetPercent(keep, 57.5f);
    EXPECT_EQ(Of(keep).OnePieceHealthPercent(), 7.5f);
    Blow(keep, 30.0f, Vec3(-100.0f, 0.0f, 0.0f));
    EXPECT_EQ(Of(keep).OnePieceHealthPercent(), -1.0f);
    const float broken = static_cast<float>(Of(keep).BrokenPieces().size());
    SetPercent(keep, 31.0f);
    EXPECT_FLOAT_EQ(Of(keep).OnePieceHealthPercent(), 65.0f / broken);
}

TEST_F(BuildingDamageTest, CompletionIsAnnouncedOnceAndTheScaffoldVanishes) {
    EventRecorder events({Building::EV_CONSTRUCTION_FINISHED});
    xEntity::eEntity* site = PlaceSite("keep_site");
    Quant();
    xEntity::eEntity* scaffold = At(site, "scaffold_p");
    ASSERT_TRUE(PieceOf(scaffold).IsScaffold());
    const eSoftLink<xEntity::eEntity> scaffoldLink(scaffold);
    EXPECT_TRUE(Of(site).InBuild());

    HealthOf(site).SetValue(100.0f);
    Quant();
    EXPECT_EQ(events.Count(Building::EV_CONSTRUCTION_FINISHED), 1);
    EXPECT_FALSE(Of(site).InBuild());
    EXPECT_TRUE(PieceOf(scaffold).IsVanishing());
    // The scaffold leaves the building's pieces at once, although its entity stands for several
    // seconds more before it fades.
    EXPECT_EQ(Of(site).CurrentPieces().count(scaffold->Id()), 0u);

    Quant(480);  // 7.7 s: it stands
    EXPECT_EQ(PieceOf(scaffold).Opacity(), 1.0f);
    Quant(125);  // 9.7 s: fading
    ASSERT_FALSE(scaffold->Deleted());
    EXPECT_LT(PieceOf(scaffold).Opacity(), 1.0f);
    Quant(100);  // 11.3 s: gone
    EXPECT_EQ(scaffoldLink.Get(), nullptr);
    EXPECT_FALSE(site->Deleted());
    EXPECT_EQ(events.Count(Building::EV_CONSTRUCTION_FINISHED), 1);
}

// The effects the building's attachments carry, as "<bone>=<effect>".
Strings Fires(xEntity::eEntity* building) {
    Strings fires;
    // A building without the attachment extender gives an empty list, the same as one with no fire
    // burning.
    if (const Game::FXAttachment* effects = Game::FXAttachment::Find(building))
        for (const auto& [bone, effect] : effects->Attachments()) fires.push_back(bone.str() + "=" + effect.Text());
    return fires;
}

// The number in a bone's name is the health mark below which it burns, and the letter picks the
// effect. At 60 only the mark of 75 still lies above the health, so the other fires go out.
TEST_F(BuildingDamageTest, FireFollowsTheHealthMarks) {
    xEntity::eEntity* keep = Place("keep");
    Quant();
    SetPercent(keep, 80.0f);
    EXPECT_TRUE(Fires(keep).empty());
    SetPercent(keep, 20.0f);
    EXPECT_EQ(Fires(keep), (Strings{"fire_25_m1=damage_medium", "fire_25_s2=damage_smoke", "fire_50_l1=damage_light",
                                    "fire_75_h1=damage_heavy"}))
        << "one drop lights all three marks; the letter x chooses nothing";
    SetPercent(keep, 60.0f);
    EXPECT_EQ(Fires(keep), (Strings{"fire_75_h1=damage_heavy"}));
    SetPercent(keep, 100.0f);
    EXPECT_TRUE(Fires(keep).empty());
}

TEST_F(BuildingDamageTest, HealthSoundsMarkTheCrossingsAndTheCollapse) {
    xEntity::eEntity* keep = Place("keep");
    Quant();
    SoundRecorder sounds;
    sounds.Listen(keep);
    struct Case {
        float percent;
        Strings expected;
    };
    // 14 to 16 the marks of 75, 50 and 25 %, 6 the destruction, 7 the building sound.
    const Case cases[] = {
        {60.0f, {"play 14"}},
        {20.0f, {"play 16"}},
        {1e-7f, {"play 6 instant"}},
        {1.5e-7f, {}},
        {100.0f, {"play 16", "stop 7"}},
    };
    for (const Case& c : cases) {
        sounds.records.clear();
        SetPercent(keep, c.percent);
        EXPECT_EQ(sounds.records, c.expected) << c.percent;
    }
    EXPECT_FALSE(Of(keep).IsDestroyed()) << "1e-7 percent is still standing";

    xEntity::eEntity* site = PlaceSite("keep_site");
    Quant();
    sounds.Listen(site);
    sounds.records.clear();
    SetPercent(site, 20.0f);
    EXPECT_EQ(sounds.records, (Strings{"play 7"})) << "a building site rising sounds its building";
}

// Removal is announced as soon as health reaches zero, but the entity stays while its pieces fly.
// It is still there after 500 quants and gone after 1000, with no second announcement.
TEST_F(BuildingDamageTest, AtZeroTheBuildingFallsApartAndGoesWithItsLastPiece) {
    EventRecorder events({Building::EV_REMOVED});
    xEntity::eEntity* keep = Place("keep");
    Quant();
    SetPercent(keep, 0.0f);
    EXPECT_TRUE(Of(keep).IsDestroyed());
    EXPECT_EQ(events.Count(Building::EV_REMOVED), 1);
    for (const auto& [id, piece] : Of(keep).CurrentPieces()) EXPECT_TRUE(PieceOf(piece).IsBroken());
    const eSoftLink<xEntity::eEntity> link(keep);
    Quant(500);  // 8 s: the pieces still fly
    EXPECT_NE(link.Get(), nullptr);
    Quant(500);
    EXPECT_EQ(link.Get(), nullptr);
    EXPECT_EQ(events.Count(Building::EV_REMOVED), 1);
}

TEST_F(BuildingDamageTest, MoreThanTheLimitOfPiecesIsFatalNamingTheBuilding) {
    std::string bones;
    std::string places;
    // The bound is inclusive, so this makes one piece more than the limit: b0 to b250 are 251.
    for (int i = 0; i <= Building::MAX_PIECES; ++i) {
        bones += "{bone \"b" + std::to_string(i) + "\"}";
        places += "{place \"b" + std::to_string(i) + "\" \"keep_piece\"}";
    }
    Define("barracks", R"({extenders {"building"} {"health" {value_new {max 100.0}}}} {skeleton {bone "root" )" + bones +
                           "}} {placer {structure} " + places + "}");
    xEntity::eEntity* barracks = Place("barracks");
    Quant();
    // Set up after placing and the first quant, since it is the handling of the health change that
    // must hit the limit. The fatal box is turned into an exception, which lets the test read its
    // text and go on.
    TestSupport::BoxCapture boxes(TestSupport::BoxCapture::ThrowOnFatal{});
    xDebug::eCapture reports;
    EXPECT_EQ(TestSupport::MessageOf<TestSupport::FatalBoxThrown>([&] { SetPercent(barracks, 50.0f); }), "StackArray<250>: overflow 251");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Building \"barracks\" has more than 250 pieces"}));
}

}  // namespace
