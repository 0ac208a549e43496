// Tidying a new building's site: trees near it fall, units in it are put by the door (or the
// missing door is reported), small things on it vanish a while after the scan reaches them, and
// the scans of several buildings follow each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/AI/Chassis/WalkFixture.h"
#include "Game/Buildings/BuildGround.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect_EntityPreparer.h"
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffects.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Bone.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Physics.h"
#include "engine/entity/World.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace {

using Game::BuildingSpawnEffect_EntityPreparer;
using Game::BuildingSpawnEffects;

// A site 8 x 8 (the build area's half extents 4) with two level-bound zones and a door bone; the
// doorless one lacks the bone.
const char* const kSite = R"({tags "building"}
    {skeleton {bone "root" DOOR}}
    {extenders {"building"} {"health" {value_new {max 100.0} {current 100.0}}}}
    {zones {zone "build_area" {area obb2 {center 0.0 0.0} {extent 4.0 4.0} {axis 1.0 0.0}}}
           {zone "yard_l1" {flags 64 1} {area circle {center 0.0 -6.0} {radius 1.0}}}
           {zone "yard_l2" {flags 64 1} {area circle {center 0.0 -7.0} {radius 1.0}}}})";

// Fills the template's placeholder with a door bone, or with nothing for a building that has no
// door. The placeholder must stay in the template: without it find gives npos and replace throws
// std::out_of_range.
std::string Site(const char* door) {
    std::string text = kSite;
    text.replace(text.find("DOOR"), 4, door);
    return text;
}

// The tests share one order: things are placed first and the building last, because its effects
// run as it is spawned and look at what already stands there. After that only the preparer's scan
// needs quanta, so a test can check trees and reports at once but must play quanta to see small
// things cleared.
class BuildingSpawnEffectsTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // The door lies at y -5, one unit outside the build area, whose edge is at -4.
        Define("site", Site(R"({bone "door_p" {at 0.0 -5.0 0.0}})"));
        Define("doorless", Site(""));
        // The preparer keeps its scan and its queue by entities of this type, one at each
        // building's position. DummyOf looks for this exact name.
        Define("zqdummy", R"({skeleton {bone "root"}})");
        Define("oak", R"({physics {pillar}} {extenders {"tree_extender" {fadetime 1.0}}}
                         {volumes {volume "trunk" {box 0.3 0.3 2.0}}})");
        Define("stone", R"({volumes {volume "body" {box 0.2 0.2 0.2}}})");
        // Same volume as the stone, so when the scan treats the two differently, the flag is the
        // reason.
        Define("rock", R"({flags "building_background"} {volumes {volume "body" {box 0.2 0.2 0.2}}})");
        Define("walker", R"({extenders {"entityclasses" "unit"}} {volumes {volume "body" {box 0.3 0.3 0.9}}})");
        GameMode(true);
    }
    static xEntity::eEntity* Place(const char* definition, Vec3 at) {
        return xEntity::eSpawn(xEntity::xRaw::eId(definition)).World(&xScene::eScene::the->World()).Position(at).Entity();
    }
    // The cast result is dereferenced unchecked, so the name and the type must both belong to the
    // entity preparer.
    static BuildingSpawnEffect_EntityPreparer& Preparer() {
        return *dynamic_cast<BuildingSpawnEffect_EntityPreparer*>(BuildingSpawnEffects::Get()->Find("EntityPreparer"));
    }
    // Matches by type and place: a squared distance under 0.01 means within 0.1 units of the
    // building. Buildings in one test must therefore stand apart. The result is null when no dummy
    // is there.
    static xEntity::eEntity* DummyOf(const xEntity::eEntity* building) {
        for (xEntity::eEntity* e : xScene::eScene::the->Entities())
            if (e && e->RawId().Text() == "zqdummy" && (e->Position() - building->Position()).SqrLength() < 0.01f) return e;
        return nullptr;
    }
    // A felled tree is one that physics simulates. The extender is dereferenced, so pass only
    // entities whose definition has a physics block.
    static bool Falling(xEntity::eEntity* tree) { return Game::FindExtender<xEntity::xPhysics::eSimulator>(tree)->Simulated(); }
    // The spawn effects' block of a saved game's state.
    static std::string StoreEffects() {
        xIo::eMemoryStream stream;
        xIo::xSdl::eWriter writer(stream);
        // LoadFrom is called after entering one block, so the stored state is wrapped in a block
        // here to be readable again.
        writer.begb(BuildingSpawnEffects::NAME);
        BuildingSpawnEffects::Get()->StoreTo(writer, xScene::PLACE_STATE);
        writer.endbl();
        writer.Close();
        return stream.Take();
    }
    // Quanta until the preparer is idle (at most `most`); the number played.
    static int ScanToTheEnd(int most = 100) {
        // The bound keeps a scan that never ends from hanging the test; the caller then finds the
        // preparer still active. An idle preparer gives 0.
        int played = 0;
        while (Preparer().Active() && played < most) {
            Quant();
            ++played;
        }
        return played;
    }
};

TEST_F(BuildingSpawnEffectsTest, TheEffectsAreMadeInRegistryOrder) {
    std::vector<std::string> names;
    for (const auto& effect : BuildingSpawnEffects::Get()->Effects()) names.push_back(effect->Name());
    // The whole list is compared, so adding, renaming or reordering an effect changes the outcome.
    EXPECT_EQ(names, (std::vector<std::string>{"WoodCutter", "EntityPreparer"}));
}

TEST_F(BuildingSpawnEffectsTest, TreesWithinOneAndAHalfTimesTheBuildAreaFall) {
    xEntity::eEntity* near = Place("oak", {25.5f, 20.0f, 0.0f});   // beyond 4, within 6
    xEntity::eEntity* far = Place("oak", {27.0f, 20.0f, 0.0f});    // its trunk beyond 6
    Place("site", {20.0f, 20.0f, 0.0f});
    // No quant is played in between: the trees are already falling when the spawn returns.
    EXPECT_TRUE(Falling(near));
    EXPECT_FALSE(Falling(far));
}

TEST_F(BuildingSpawnEffectsTest, ABuildingWithoutADoorIsReportedOncePerUnitAndFlaggedZone) {
    Place("walker", {20.0f, 20.0f, 0.0f});
    Place("walker", {21.0f, 21.0f, 0.0f});
    Place("walker", {30.0f, 30.0f, 0.0f});  // off the site
    Place("stone", {19.0f, 19.0f, 0.0f});   // not a unit
    // Opened after the other placements, so it holds only what is printed from the building's
    // spawn on.
    xConsole::eCapture console;
    Place("doorless", {20.0f, 20.0f, 0.0f});
    int lines = 0;
    // Each exact match adds 1. The expected 4 is one line for each of the two walkers at offsets
    // (0, 0) and (1, 1), plus one for each of the two zones with flags; the walker 10 units off
    // and the stone add none.
    for (const std::string& line : console.Lines()) lines += line == "door_p bone not found in doorless";
    EXPECT_EQ(lines, 4) << "two units in the area, two level-bound zones";
}

TEST_F(BuildingSpawnEffectsTest, SmallThingsOnTheSiteVanishTwoSecondsAfterTheScanReachesThem) {
    xEntity::eEntity* stone = Place("stone", {21.0f, 21.0f, 0.0f});
    xEntity::eEntity* rock = Place("rock", {19.0f, 21.0f, 0.0f});
    xEntity::eEntity* outside = Place("stone", {40.0f, 40.0f, 0.0f});
    xEntity::eEntity* walker = Place("walker", {20.5f, 19.5f, 0.0f});
    xEntity::eEntity* site = Place("site", {20.0f, 20.0f, 0.0f});
    // The scan is active from the spawn itself, before the first quant.
    ASSERT_TRUE(Preparer().Active());
    EXPECT_EQ(Preparer().Current(), DummyOf(site));
    EXPECT_EQ(Preparer().Batch(), 1) << "a scene of fewer than eight entities is scanned one a quant";
    const int played = ScanToTheEnd();
    EXPECT_FALSE(Preparer().Active()) << "the scan ends";
    // With a batch of 1 the scan costs one quant per entity in the scene, so the quanta played
    // equal the entity count. Nothing has been deleted yet, which keeps that count the same as
    // during the scan.
    EXPECT_EQ(played, xScene::eScene::the->EntityCount());
    EXPECT_NE(Game::FindExtender<Game::SoftDeleter>(stone), nullptr);
    EXPECT_EQ(Game::FindExtender<Game::SoftDeleter>(rock), nullptr) << "flagged \"building_background\"";
    EXPECT_EQ(Game::FindExtender<Game::SoftDeleter>(outside), nullptr);
    EXPECT_EQ(Game::FindExtender<Game::SoftDeleter>(walker), nullptr) << "a unit goes to the door, it is not cleared";
    EXPECT_EQ(Game::FindExtender<Game::SoftDeleter>(site), nullptr);
    // The raw pointers can't be used once an entity is deleted, so the later checks go through
    // soft links, which read null from then on.
    const eSoftLink<xEntity::eEntity> stoneLink(stone), rockLink(rock), outsideLink(outside), siteLink(site);
    // Integer division gives 93 quanta, or 1488 ms at 16 ms each. The scan took fewer than eight
    // quanta, so at most 112 ms more have passed since it reached the stone, still short of two
    // seconds.
    Quant(1500 / 16);
    EXPECT_NE(stoneLink.Get(), nullptr) << "not yet";
    // Another 37 quanta bring the wait after the scan to 130 quanta, or 2080 ms, past the two
    // seconds wherever in the scan the stone was reached.
    Quant(600 / 16);
    EXPECT_EQ(stoneLink.Get(), nullptr) << "gone two seconds after the scan reached it";
    EXPECT_NE(rockLink.Get(), nullptr);
    EXPECT_NE(outsideLink.Get(), nullptr);
    EXPECT_NE(siteLink.Get(), nullptr);
}

TEST_F(BuildingSpawnEffectsTest, TwoBuildingsOfOneQuantArePreparedInTheOrderOfTheirEvents) {
    xEntity::eEntity* first = Place("site", {20.0f, 20.0f, 0.0f});
    xEntity::eEntity* second = Place("site", {50.0f, 50.0f, 0.0f});
    // The first building's dummy becomes current at once. The queue holds only those still
    // waiting, so it has one entry and not two.
    EXPECT_EQ(Preparer().Current(), DummyOf(first));
    ASSERT_EQ(Preparer().Queue().size(), 1u);
    EXPECT_EQ(Preparer().Queue()[0], DummyOf(second));
    while (Preparer().Current() == DummyOf(first)) Quant();
    // The loop above stops at the first quant on which the current dummy changes. By then the
    // second has moved out of the queue rather than being in both places.
    EXPECT_EQ(Preparer().Current(), DummyOf(second));
    EXPECT_TRUE(Preparer().Queue().empty());
    ScanToTheEnd();
    EXPECT_FALSE(Preparer().Active());
}

TEST_F(BuildingSpawnEffectsTest, AGroundDummyAboutToBeDeletedLeavesTheQueueAndTheScan) {
    xEntity::eEntity* first = Place("site", {20.0f, 20.0f, 0.0f});
    xEntity::eEntity* second = Place("site", {50.0f, 50.0f, 0.0f});
    // The event is sent by hand and the dummy itself stays in the scene, so DummyOf can still find
    // it. The queued one is dropped first, which leaves nothing to take the current one's place
    // later.
    eEvent(Game::BuildingSpawnEffect::EV_DUMMY_DELETING, new xEntity::eEntityEventData(DummyOf(second))).Send();
    EXPECT_TRUE(Preparer().Queue().empty()) << "the queued dummy is dropped";
    eEvent(Game::BuildingSpawnEffect::EV_DUMMY_DELETING, new xEntity::eEntityEventData(DummyOf(first))).Send();
    EXPECT_EQ(Preparer().Current(), nullptr);
    // The current dummy is cleared by the event itself, while the idle state is checked only after
    // one more quant.
    Quant();
    EXPECT_FALSE(Preparer().Active()) << "nothing left to prepare";
}

// A game saved while sites are being cleared goes on with the scan where it stood: a restore shapes
// the ground of every dummy again, and none of it is scanned again (the straight game does not).
TEST_F(BuildingSpawnEffectsTest, AScanInProgressIsSavedAndARestoreScansNoGroundAgain) {
    // The stones lie on the line y = 40 from x 40 to 63, outside both sites, which reach 4 units
    // around (20, 20) and (50, 50). They are there to make the scene large enough for a batch
    // above 1.
    for (int i = 0; i < 24; ++i) Place("stone", {40.0f + static_cast<float>(i), 40.0f, 0.0f});
    xEntity::eEntity* first = Place("site", {20.0f, 20.0f, 0.0f});
    xEntity::eEntity* second = Place("site", {50.0f, 50.0f, 0.0f});
    // One quant is played so that the state is saved with the scan already under way.
    Quant();
    ASSERT_EQ(Preparer().Current(), DummyOf(first));
    const int position = Preparer().Position();
    const int batch = Preparer().Batch();
    ASSERT_GT(batch, 1);
    const auto store = &StoreEffects;
    const auto load = [](const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "state.sav");
        reader.EnterBlock();
        BuildingSpawnEffects::Get()->LoadFrom(reader, xScene::PLACE_STATE);
    };
    const std::string saved = store();
    EXPECT_NE(saved.find("{entitypreparer\n\t\t{current 0x"), std::string::npos) << saved;

    // The live scan is finished before the load, so the current dummy, position, batch and queue
    // checked below can come only from the saved text.
    ScanToTheEnd();
    ASSERT_FALSE(Preparer().Active());
    xEntity::eWorld& world = xScene::eScene::the->World();
    // The flag must cover both the load and the ground events. It is what keeps those events from
    // queueing their dummies; once it is off, the same event queues one again.
    world.Restoring(true);
    load(saved);
    eEvent(Game::BuildGround::EV_GROUND_SHAPED, new xEntity::eEntityEventData(DummyOf(first))).Send();
    eEvent(Game::BuildGround::EV_GROUND_SHAPED, new xEntity::eEntityEventData(DummyOf(second))).Send();
    world.Restoring(false);
    EXPECT_EQ(Preparer().Current(), DummyOf(first));
    EXPECT_EQ(Preparer().Position(), position);
    EXPECT_EQ(Preparer().Batch(), batch);
    ASSERT_EQ(Preparer().Queue().size(), 1u) << "the restore's grounds are not queued again";
    EXPECT_EQ(Preparer().Queue()[0], DummyOf(second));
    EXPECT_EQ(store(), saved) << "store -> load -> store";
    // The first dummy is still the current one, yet a new shaping of its ground queues it behind
    // the second, which makes two.
    eEvent(Game::BuildGround::EV_GROUND_SHAPED, new xEntity::eEntityEventData(DummyOf(first))).Send();
    EXPECT_EQ(Preparer().Queue().size(), 2u) << "a ground shaped in play is scanned";

    ScanToTheEnd();
    // An idle preparer writes an empty block, with no position or batch.
    const std::string idle = store();
    EXPECT_NE(idle.find("{entitypreparer}"), std::string::npos) << idle;
    // Values out of range are refused with a format error instead of being clamped: a batch of 0,
    // a negative position and a huge batch.
    for (const char* refused : {"{entitypreparer {batch 0}}", "{entitypreparer {position -1}}", "{entitypreparer {batch 99999999}}"}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(load(std::string("{building_spawn_effects ") + refused + "}"), xIo::xSdl::EFormat);
    }
}

class BuildingSpawnEffectsWalkTest : public WalkTest::WalkFixture {};

TEST_F(BuildingSpawnEffectsWalkTest, AUnitOnANewBuildingsSiteIsPutByItsDoor) {
    xEntity::eEntity* tavern = nullptr;
    // The loop doesn't stop at a match, so with several taverns the last one in the list would be
    // used.
    for (xEntity::eEntity* e : xScene::eScene::the->Entities())
        if (e && e->RawId().Text() == "tavern") tavern = e;
    ASSERT_NE(tavern, nullptr);
    mover->IdleAgainStopMoving();
    // The matrix is copied so that only the hero's position changes and the orientation stays.
    Matrix34 inside = hero->Matrix();
    inside.pos = tavern->Position();
    hero->SetMatrix(inside);
    // The tavern already stands in the fixture's scene, so no spawn will trigger the effect; it is
    // called directly.
    BuildingSpawnEffects::Get()->Find("EntityPreparer")->OnBuildingPlaced(tavern);
    const xBone::eBone* door = Game::Building::FromEntity(tavern)->GetCurrentStructureBone();
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(mover->IsPositionBlocked(hero->Position()));
    // Only the distance on the ground plane counts; the height of the bone is left out.
    EXPECT_LT((hero->Position().XY() - door->WorldPosition().XY()).Length(), 8.0f) << "by the door";
}

}  // namespace

// A peer's own entities (previews, markers, footsteps) neither pace nor shift the scan: in two
// scenes that differ only by them, the scan stands at the same place after every quant and
// reaches the same stones at the same quanta, as the peers' world checks compare it.
TEST_F(BuildingSpawnEffectsTest, APeersOwnEntitiesLeaveTheScanAsEveryPeerHasIt) {
    // After each quant of the scan: its saved block, and which shared stones are to be cleared.
    const auto trace = [this](int locals) {
        // Each run starts with a newly opened scene, so the two traces share no entities.
        OpenScene();
        GameMode(true);
        std::vector<xEntity::eEntity*> stones;
        for (int i = 0; i < 40; ++i) {
            // Every other one on the site, each with a peer's own entities before it, some on the site.
            for (int local = 0; local < locals; ++local) {
                // With three locals they stand at x 18, 19 and 20, inside the site. Spawned before
                // every shared stone, they add 120 entities and push the stones further back in
                // the order of creation.
                const Vec3 at{18.0f + static_cast<float>(local % 4), 20.0f, 0.0f};
                EXPECT_NE(xEntity::eSpawn(xEntity::xRaw::eId("stone")).World(&xScene::eScene::the->World()).Local().Position(at).Entity(),
                          nullptr);
            }
            // Even stones get x 17 to 23 and y 19 to 21, inside the site's 16 to 24; odd ones
            // start at x 41, well off it. Stone 8, for example, lands at (18, 21).
            const float x = i % 2 == 0 ? 17.0f + static_cast<float>(i % 7) : 40.0f + static_cast<float>(i);
            stones.push_back(Place("stone", {x, 19.0f + static_cast<float>(i % 3), 0.0f}));
        }
        Place("site", {20.0f, 20.0f, 0.0f});
        std::vector<std::string> states;
        // At 16 ms a quant the limit of 100 is 1.6 seconds, less than the two seconds before a
        // stone vanishes, so the pointers kept in stones stay valid throughout.
        for (int quant = 0; Preparer().Active() && quant < 100; ++quant) {
            Quant();
            std::string cleared;
            for (const xEntity::eEntity* stone : stones)
                cleared += Game::FindExtender<Game::SoftDeleter>(stone) ? '1' : '0';
            states.push_back(StoreEffects() + cleared);
        }
        return states;
    };
    const std::vector<std::string> alone = trace(0);
    ASSERT_GT(alone.size(), 4u) << "a scan over several quanta";
    EXPECT_NE(alone.back().find('1'), std::string::npos) << "stones on the site are cleared";
    // Equal vectors mean the same number of quanta, and for each one the same saved block, with
    // its reference to the dummy, and the same 40 digits for the stones.
    EXPECT_EQ(trace(3), alone);
}
