// The visual patches applied when a level has been loaded: the patched definition and its
// entities take the new model (skeleton, placer with its pieces, building), other types keep
// theirs, a building keeps its health, and nothing is patched in multiplayer or without a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/VisualPatches/ModelEventData.h"
#include "Game/VisualPatches/RegisterVisualPatches.h"
#include "Game/VisualPatches/VisualPatchesDB.h"
#include "Game/VisualPatches/VisualPatchesManager.h"
#include "engine/core/Event.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Placer.h"
#include "engine/core/Random.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/SceneEvents.h"
#include "support/NamedMemoryStream.h"

namespace {

using Game::VisualPatchesManager;

// Gives each test an open scene, a small set of models and a patch data base that turns "tower"
// into "tower_winter". A test places its entities, starts recording events, then calls LevelLoaded
// and compares the entities with what they were before. The entities have to be placed before that
// call if they are to be patched themselves and not merely copied from a patched definition.
class VisualPatchesManagerTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Game::RegisterVisualPatches();
        OpenScene();
        // The old and new towers differ in whatever the tests look at: this one has the building
        // value 20, a stamp and health, but no placer and no "door_p" bone.
        Define("tower", R"({tags "building"}
            {skeleton {bone "root" {bone "top" {at 0.0 0.0 10.0}}}}
            {extenders {"building" {building_value 20.0} {stamp "tower_stamp"}} {"health" {value_new {max 300.0} {current 300.0}}}})");
        Define("tower_banner", R"({skeleton {bone "root"}})");
        // The new model has the building value 25, the "door_p" bone and a placer that puts a
        // banner on "top". It names neither a stamp nor health, so a patched tower must lose the
        // first and keep its own second.
        Define("tower_winter", R"({tags "building"}
            {skeleton {bone "root" {bone "top" {at 0.0 0.0 12.0}} {bone "door_p" {at 0.0 -3.0 0.0}}}}
            {extenders {"building" {building_value 25.0}}}
            {placer {structure} {place "top" "tower_banner"}})");
        // A building that no patch mentions, used to show that other types stay as they are.
        Define("hall", R"({tags "building"} {skeleton {bone "root"}} {extenders {"building"}})");
        Define("zqdummy", R"({skeleton {bone "root"}})");
        Define("tower_stamp", R"({skeleton {bone "root"}})");
        TestSupport::NamedMemoryStream patches(R"(<VisualPatches><item><s_name>winter</s_name>
            <entity><s_raw>tower</s_raw><s_new_mesh>tower_winter</s_new_mesh><s_new_material>snow</s_new_material></entity>
            </item><item><s_name>empty</s_name></item></VisualPatches>)",
                                               Game::VisualPatchesDB::FILE);
        // Parsed before it is made the current instance, so the data base is already filled when
        // the first level is announced.
        db.Parse(patches);
        Game::VisualPatchesDB::SetInstance(&db);
    }
    // The instance is a member of this fixture, so it is withdrawn before the fixture is
    // destroyed. Done() also ends a multiplayer session left open by a test that stopped early,
    // and is called just the same when none was started.
    void TearDown() override {
        Game::VisualPatchesDB::SetInstance(nullptr);
        Game::Multiplayer::Done();
        UnitFixture::TearDown();
    }
    // Makes the entity in whichever scene is current at the time of the call, so a test that
    // changes scenes must place its entities again.
    static xEntity::eEntity* Place(const char* definition, Vec3 at) {
        return xEntity::eSpawn(xEntity::xRaw::eId(definition)).World(&xScene::eScene::the->World()).Position(at).Entity();
    }
    // The location is set before the event is sent, because the patching triggered by the event
    // depends on it: with an empty name nothing is patched.
    static void LevelLoaded(const char* location) {
        xScene::eScene::the->Location(xScene::eLocation(location));
        eEvent(xScene::EV_LEVEL_LOADED).Send();
    }
    // Keeps the order of the extender list, so comparing two results checks the order as well as
    // the set of names.
    static std::vector<std::string> ExtenderNames(const xEntity::eEntity* entity) {
        std::vector<std::string> names;
        for (const xEntity::eExtender* extender : entity->Extenders().List()) names.emplace_back(extender->ExtenderName());
        return names;
    }
    // Leaves out empty places and pieces already marked as deleted, so what an old model left
    // behind is not counted. An entity without a placer gives an empty list.
    static std::vector<std::string> Pieces(const xEntity::eEntity* entity) {
        std::vector<std::string> names;
        if (const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(entity))
            for (xEntity::eEntity* piece : placer->PlacedEntities())
                if (piece && !piece->Deleted()) names.push_back(xEntity::Name(piece));
        return names;
    }

    Game::VisualPatchesDB db;
};

TEST_F(VisualPatchesManagerTest, TheDefinitionAndItsEntitiesTakeTheNewModelOtherTypesNone) {
    xEntity::eEntity* first = Place("tower", {10.0f, 10.0f, 0.0f});
    xEntity::eEntity* second = Place("tower", {30.0f, 10.0f, 0.0f});
    xEntity::eEntity* hall = Place("hall", {50.0f, 10.0f, 0.0f});
    std::vector<std::string> framed;
    // The recorder is set up before the level is announced and writes each event down as id,
    // target and model. The target is "definition" for the raw entity and the entity's own id
    // otherwise.
    KingdomsTest::EventRecorder events({VisualPatchesManager::EV_MODEL_CHANGING, VisualPatchesManager::EV_MODEL_CHANGED},
                                       [&](const eEvent& event) {
                                           const auto* data = event.DataAs<Game::ModelEventData>();
                                           // Inside the lambda this assertion ends only the
                                           // handler, not the test; the missing line then shows up
                                           // in the comparison of the whole list.
                                           ASSERT_NE(data, nullptr);
                                           framed.push_back(std::to_string(event.Id()) + " " +
                                                            (data->entity->Raw() ? "definition" : std::to_string(data->entity->Id().Value())) +
                                                            " " + data->model.Text());
                                       });
    LevelLoaded("single_missions/town:patch");

    const std::string first_id = std::to_string(first->Id().Value());
    const std::string second_id = std::to_string(second->Id().Value());
    // The definition comes first, then the towers in the order they were placed. Each one gets
    // both of its events before the next one starts, and the hall gets none.
    EXPECT_EQ(framed, (std::vector<std::string>{"7000533 definition tower_winter", "7000534 definition tower_winter",
                                                "7000533 " + first_id + " tower_winter", "7000534 " + first_id + " tower_winter",
                                                "7000533 " + second_id + " tower_winter", "7000534 " + second_id + " tower_winter"}));
    const xEntity::eEntity* definition = xEntity::xRaw::eId("tower").Entity();
    // The casts give all three pointers the same const type; the loop could not deduce its list
    // from mixed types.
    for (const xEntity::eEntity* tower : {definition, static_cast<const xEntity::eEntity*>(first), static_cast<const xEntity::eEntity*>(second)}) {
        EXPECT_EQ(tower->ModelId().Text(), "tower_winter");
        ASSERT_NE(tower->Skeleton(), nullptr);
        EXPECT_NE(xBone::eBone::Find(tower->Skeleton(), eTag("door_p")), nullptr) << "the new model's bones";
        EXPECT_NE(xEntity::Placer(tower), nullptr);
        EXPECT_NE(Game::Building::FromEntity(tower), nullptr);
    }
    EXPECT_EQ(Pieces(first), (std::vector<std::string>{"tower_banner"}));
    EXPECT_EQ(Pieces(second), (std::vector<std::string>{"tower_banner"}));
    // The old building was worth 20, so 25 shows that the building was taken from the new model
    // and not only the look.
    EXPECT_FLOAT_EQ(Game::Building::FromEntity(first)->GetBuildingValue(), 25.0f) << "the new model's building";
    EXPECT_EQ(hall->ModelId().Text(), "hall");
    EXPECT_EQ(xEntity::Placer(hall), nullptr);

    // Towers made after the patch copy the patched definition: the model, its building, and the
    // extenders in the order a patched tower has them (the order they are saved in).
    xEntity::eEntity* later = Place("tower", {40.0f, 40.0f, 0.0f});
    // This tower was placed after the event, so its banner can only come from the patched
    // definition.
    EXPECT_EQ(Pieces(later), (std::vector<std::string>{"tower_banner"}));
    EXPECT_EQ(later->ModelId().Text(), "tower_winter");
    EXPECT_FLOAT_EQ(Game::Building::FromEntity(definition)->GetBuildingValue(), 25.0f) << "the definition's building is the model's";
    EXPECT_FLOAT_EQ(Game::Building::FromEntity(later)->GetBuildingValue(), 25.0f);
    // A copy, so that one name can be removed from it before the comparison.
    std::vector<std::string> patched = ExtenderNames(first);
    // The fire effects' holder the patch's health refresh made at run time (saved as such).
    std::erase(patched, "fxattachment");
    EXPECT_EQ(ExtenderNames(later), patched);
}

// A saved game is restored into a new scene: the patched definitions take their model before the
// saved entities are made from them, and at the level's end of loading the patch leaves the
// entities that have the model as they were restored (their pieces, ground dummy and building, no
// new entity and no draw of the shared generator).
TEST_F(VisualPatchesManagerTest, ARestoredGameKeepsItsPatchedEntitiesAsTheyWereRestored) {
    // The definition outlives the scene: the same pointer is read again after the old scene is
    // closed and a new one is made.
    const xEntity::eEntity* definition = xEntity::xRaw::eId("tower").Entity();
    ASSERT_EQ(definition->ModelId().Text(), "tower") << "no level was patched yet";
    xScene::eManager restoring(xScene::eManager::MODE_RESTORE);
    // Set before the old scene is closed, so that the new scene is built and its level announced
    // while a restore is going on.
    xScene::WorkingManager = &restoring;
    KingdomsTest::EventRecorder changes({VisualPatchesManager::EV_MODEL_CHANGING});
    xScene::Close();
    auto* scene = new xScene::eScene(false);
    // The location must be known before CreateExtenders, since the definition has to carry its new
    // model when that call returns and nothing is patched without a level name.
    scene->Location(xScene::eLocation("single_missions/town:patch"));
    scene->CreateExtenders();
    EXPECT_EQ(definition->ModelId().Text(), "tower_winter") << "patched before any saved entity is made";
    // Only the definition has been changed so far, as the new scene holds no towers yet.
    EXPECT_EQ(changes.received.size(), 1u);

    // Stands for a saved tower: it is made from the already patched definition, so it has the new
    // model from the start.
    xEntity::eEntity* tower = Place("tower", {10.0f, 10.0f, 0.0f});
    ASSERT_EQ(tower->ModelId().Text(), "tower_winter");
    // The piece and the building are remembered by address, so replacing them with equal new ones
    // would still be noticed. The entity count and the generator's counter catch side effects that
    // the tower itself would not show.
    xEntity::eEntity* banner = xEntity::Placer(tower)->PlacedEntities().at(0);
    const Game::Building* building = Game::Building::FromEntity(tower);
    const int entities = scene->EntityCount();
    const auto draws = xRnd::synced.Counter();
    eEvent(xScene::EV_LEVEL_LOADED).Send();
    // Cleared only after the event, which has to arrive while the restore is still going on. It
    // also has to be cleared before this function ends, because it points to a local object, and
    // before the next LevelLoaded, which is meant as an ordinary load.
    xScene::WorkingManager = nullptr;

    EXPECT_EQ(changes.received.size(), 1u) << "nothing patched again";
    EXPECT_EQ(xEntity::Placer(tower)->PlacedEntities(), (std::vector<xEntity::eEntity*>{banner}));
    EXPECT_FALSE(banner->Deleted());
    EXPECT_EQ(Game::Building::FromEntity(tower), building);
    EXPECT_EQ(scene->EntityCount(), entities);
    EXPECT_EQ(xRnd::synced.Counter(), draws);

    // A level loaded afresh is patched as ever, entity by entity.
    LevelLoaded("single_missions/town:patch");
    // One event from the restore plus two from this load makes 3. Outside a restore, already
    // having the new model does not spare the definition or the tower.
    EXPECT_EQ(changes.received.size(), 3u) << "the definition and the tower";
    // The tower's pieces are made anew with its model, so the banner that survived the restore
    // goes now.
    EXPECT_TRUE(banner->Deleted());
}

TEST_F(VisualPatchesManagerTest, APatchedBuildingKeepsItsHealthValueAndBounds) {
    xEntity::eEntity* tower = Place("tower", {10.0f, 10.0f, 0.0f});
    // Dereferenced without a check because the "tower" definition carries a health extender. The
    // same reference is read after the patch, so the test also relies on that extender staying in
    // place.
    Game::Health& health = *Game::FindExtender<Game::Health>(tower);
    // 120 lies well below the maximum of 300, so a health that was reset to full would be noticed.
    health.SetValue(120.0f);
    // Taken by value: a reference could change together with the health and make the comparison
    // meaningless.
    const Utility::ValueBounds<float> before = health.GetBounds();
    LevelLoaded("single_missions/town:patch");
    ASSERT_EQ(tower->ModelId().Text(), "tower_winter");
    EXPECT_EQ(health.GetValue(), 120.0f);
    EXPECT_EQ(health.GetBounds().Min(), before.Min());
    EXPECT_EQ(health.GetBounds().Max(), before.Max());
}

TEST_F(VisualPatchesManagerTest, ThePatchedBuildingsStampGoesAndItsGroundDummyIsAnnouncedBeforeItGoes) {
    xEntity::eEntity* tower = Place("tower", {10.0f, 10.0f, 0.0f});
    // Fetched before the patch, since afterwards the building no longer leads to it.
    xEntity::eEntity* stamp = Game::Building::FromEntity(tower)->StampEntity();
    ASSERT_NE(stamp, nullptr) << "the building left its stamp";
    EXPECT_EQ(stamp->RawId().Text(), "tower_stamp");
    xEntity::eEntity* dummy = nullptr;
    // The dummy is found by its raw id among all the scene's entities; the list can hold empty
    // places, hence the null check.
    for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity && entity->RawId().Text() == "zqdummy") dummy = entity;
    ASSERT_NE(dummy, nullptr) << "the building left its ground dummy";
    std::vector<const xEntity::eEntity*> announced;
    // The handler looks at the entity during the event, the only moment that can show it was
    // announced before it was deleted. An event without data passes the check inside, but records
    // a null that makes the comparison below fail.
    KingdomsTest::EventRecorder events({VisualPatchesManager::EV_DUMMY_DELETING}, [&](const eEvent& event) {
        const auto* data = event.DataAs<xEntity::eEntityEventData>();
        announced.push_back(data ? data->Entity() : nullptr);
        EXPECT_FALSE(data && data->Entity()->Deleted()) << "announced while it is still there";
    });
    LevelLoaded("single_missions/town:patch");
    // Exactly one announcement, and for this dummy: a second one or another entity would make the
    // lists differ.
    EXPECT_EQ(announced, (std::vector<const xEntity::eEntity*>{dummy}));
    // The old pointers are still read here, so the test relies on deleted entities being marked
    // first and not freed during the event.
    EXPECT_TRUE(dummy->Deleted());
    EXPECT_TRUE(stamp->Deleted());
    EXPECT_EQ(Game::Building::FromEntity(tower)->StampEntity(), nullptr) << "the new model names no stamp";
    EXPECT_EQ(tower->ModelId().Text(), "tower_winter");
}

TEST_F(VisualPatchesManagerTest, NothingIsPatchedInMultiplayerOrWithoutALevelName) {
    struct Case {
        const char* location;
        bool multiplayer;
    };
    // Each row has a single reason to be passed over: the first has no level name, the second has
    // a name that is patched in the other tests but runs in multiplayer.
    for (const Case& c : {Case{"", false}, Case{"single_missions/town:patch", true}}) {
        SCOPED_TRACE(std::string(c.location) + (c.multiplayer ? " multiplayer" : ""));
        // Each row gets a new scene, so the tower of the row before takes no part.
        OpenScene();
        xEntity::eEntity* tower = Place("tower", {10.0f, 10.0f, 0.0f});
        if (c.multiplayer) Game::Multiplayer::Init("Alice", eCRC(), "", "", "1", nullptr);
        KingdomsTest::EventRecorder events({VisualPatchesManager::EV_MODEL_CHANGING});
        LevelLoaded(c.location);
        // No event at all means that the definition was left alone too, not only the tower.
        EXPECT_TRUE(events.received.empty());
        EXPECT_EQ(tower->ModelId().Text(), "tower");
        EXPECT_EQ(xEntity::Placer(tower), nullptr);
        // Ends the session within the loop, so that multiplayer does not carry over into a row
        // that follows.
        Game::Multiplayer::Done();
    }
}

}  // namespace
