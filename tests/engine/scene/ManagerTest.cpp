// Loading and storing levels with the scene manager: the order of a load's events, what the
// sample level holds, bad level data, and a store read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/entity/World.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Land.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/State.h"
#include "SceneTestSupport.h"
#include "support/TempFolder.h"

namespace {

using SceneTest::EventTrace;
using SceneTest::SceneFixture;
using SceneTest::Trace;
using SceneTest::Traced;

// Takes the scene manager through good loads, bad loads and stores, and checks the events, the
// scene, the error texts and the files that result. A manager is given its location with Prepare,
// then Process loads it or Store writes the current scene there. Events and the Traced extender's
// Init and Destroy go into one shared list, emptied before each test. Traced is registered and an
// EventTrace created before the load they are to record.
class ManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Traced::Register();
        Trace().clear();
    }
};

constexpr const char* SAMPLE = "single_missions/sample";

TEST_F(ManagerTest, SampleLevelLoadSendsTheEventsInTheEnginesOrder) {
    EventTrace events;
    ASSERT_TRUE(Load(SAMPLE));
    const std::vector<std::string> first = {"13041", "13077", "Init", "13040x13", "13023x15", "13054", "13056",
                                            "13060", "13061", "13062", "13042", "13085"};
    EXPECT_EQ(Trace(), first);

    // A second load closes the first scene in between.
    Trace().clear();
    ASSERT_TRUE(Load(SAMPLE));
    // The difference from the first load is 13058, Destroy and 13059 after 13041: the old scene is
    // still there when the new load begins, and is gone before 13077 and the new Init.
    const std::vector<std::string> second = {"13041", "13058", "Destroy", "13059", "13077", "Init", "13040x13",
                                             "13023x15", "13054", "13056", "13060", "13061", "13062", "13042", "13085"};
    EXPECT_EQ(Trace(), second);
}

TEST_F(ManagerTest, WorkingManagerIsSetFromTheNewSceneToTheEndOfTheLoad) {
    // Notes, at the moment each event arrives, whether WorkingManager is set. After the load it is
    // null again, so only a handler can see it.
    struct Watch : eEventable {
        Watch() {
            SetHandler(13041, true);
            SetHandler(13077, true);
            SetHandler(13085, true);
        }
        void HandleEvent(const eEvent& e) override { seen.push_back({e.Id(), xScene::WorkingManager != nullptr}); }
        std::vector<std::pair<int, bool>> seen;
    } watch;
    ASSERT_TRUE(Load(SAMPLE));
    // At 13041 the pointer is still null; it is set by 13077 and still set at 13085, the load's
    // last event.
    const std::vector<std::pair<int, bool>> expected = {{13041, false}, {13077, true}, {13085, true}};
    EXPECT_EQ(watch.seen, expected);
    EXPECT_EQ(xScene::WorkingManager, nullptr);
    EXPECT_TRUE(xScene::state.Ready());
}

TEST_F(ManagerTest, SampleLevelHoldsItsEntitiesZoneAndMap) {
    ASSERT_TRUE(Load(SAMPLE));
    xScene::eScene* scene = xScene::eScene::the;
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(xScene::ToString(scene->Location()), "single_missions/sample:sample");
    EXPECT_EQ(scene->LevelName(), "sample");
    // The level's five, then the ten pieces the tavern's placer put on its bones.
    ASSERT_EQ(scene->EntityCount(), 15);
    EXPECT_EQ(scene->Entity(14)->RawId().Text(), "tavern_piece");
    EXPECT_EQ(scene->Entity(0)->RawId().Text(), "tavern");
    // The sign is stored with id 4 but stands second, so the place in the list does not follow the
    // ids. Use FindEntity when an id is meant.
    EXPECT_EQ(scene->Entity(1)->RawId().Text(), "tavern_sign");
    EXPECT_EQ(scene->Entity(2)->RawId().Text(), "hero_warrior");
    EXPECT_EQ(scene->FindEntity(eEntityObjectId(3)), scene->Entity(3));
    EXPECT_EQ(scene->FindActor(2), scene->Entity(2));
    EXPECT_EQ(scene->Entity(2)->Position(), (Vec3{30.0f, 26.0f, 0.0f}));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(scene->Entity(i)->Spawned());

    xScene::eClipper* clipper = xScene::ClipperCommon();
    ASSERT_NE(clipper, nullptr);
    EXPECT_EQ(clipper->Centre(), (Vec2{32.0f, 32.0f}));
    EXPECT_FALSE(clipper->Clipped(scene->Entity(0)->Position()));
    // The clipper's rectangle runs from 0 to 64 on both axes, so x = -1 is just outside it.
    EXPECT_TRUE(clipper->Clipped(Vec3{-1.0f, 10.0f, 0.0f}));

    xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    ASSERT_NE(zones, nullptr);
    const xHelper::eZone* yard = zones->Find(eTag("tavern_yard"));
    ASSERT_NE(yard, nullptr);
    // The warrior at (30, 26) is in the yard; the point at (32, 40) is not.
    EXPECT_TRUE(yard->Inside(scene->Entity(2)));
    EXPECT_FALSE(yard->Inside(Vec3{32.0f, 40.0f, 0.0f}));
    EXPECT_EQ(zones->Find(eTag("")), nullptr);
}

TEST_F(ManagerTest, EmptyLocationEmptiesTheScene) {
    ASSERT_TRUE(Load(SAMPLE));
    xScene::eManager manager(1);
    // An empty location is a valid request in mode 1: Process succeeds and replaces the level with
    // a scene without entities.
    manager.Prepare(xScene::eLocation());
    ASSERT_TRUE(manager.Process());
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(xScene::eScene::the->EntityCount(), 0);
    EXPECT_TRUE(xScene::eScene::the->Location().Empty());
}

TEST_F(ManagerTest, TemporaryManagerChangesNothing) {
    // Mode 0 succeeds without building a scene, even for the empty location that makes one in mode
    // 1.
    xScene::eManager manager(0);
    manager.Prepare(xScene::eLocation());
    EXPECT_TRUE(manager.Process());
    EXPECT_EQ(xScene::eScene::the, nullptr);
    EXPECT_EQ(manager.Name(), "");
}

TEST_F(ManagerTest, UnsupportedModeFailsWithAReport) {
    xDebug::eCapture capture;
    xScene::eManager manager(7);
    manager.Prepare(xScene::eLocation(SAMPLE));
    EXPECT_FALSE(manager.Process());
    // The refused mode's number is part of the error text.
    EXPECT_NE(manager.Error().find("mode 7"), std::string::npos);
}

// A null map or mission means that the file is not written at all, while an empty text writes an
// empty file. That is how the missing-file cases differ from those where one file simply has no
// content.
struct BadLevel {
    const char* what;
    const char* map;
    const char* mission;
    const char* file;     // the file the error names
    const char* message;  // a part of the error text
};

// Takes the tracing set-up from ManagerTest and the row of the table from the parameter interface.
class BadLevelTest : public ManagerTest, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(BadLevelTest, FailsNamingFileAndItemAndLeavesAnEmptyScene) {
    const BadLevel& bad = GetParam();
    TestSupport::TempFolder folder;
    if (bad.map) folder.Write("map/bad/level.map", bad.map);
    if (bad.mission) folder.Write("map/bad/bad.mi", bad.mission);
    // Mounted at the root, so /map/bad/level.map is looked up as map/bad/level.map in the
    // temporary folder.
    xIo::xRepository::Mount(folder.Path().string(), "/");

    EventTrace events;
    xDebug::eCapture capture;
    xScene::eManager manager(1);
    // Without a colon the level takes the folder's name, so this is "bad:bad" and its mission file
    // is bad.mi.
    manager.Prepare(xScene::eLocation("bad"));
    EXPECT_FALSE(manager.Process()) << bad.what;
    EXPECT_NE(manager.Error().find(bad.message), std::string::npos) << bad.what << ": " << manager.Error();
    // One fault gives exactly one report, however deep in the file it was found.
    ASSERT_EQ(capture.Reports().size(), 1u) << bad.what;
    // Named as it stands on the disk, also a file that is missing.
    EXPECT_EQ(capture.Reports()[0].file, (folder.Path() / (bad.file + 1)).string()) << bad.what;
    EXPECT_NE(capture.Reports()[0].text.find("level \"bad:bad\" was not loaded"), std::string::npos);

    // Nothing of the bad level is left: an empty scene, not ready, and the load ended with 13042.
    ASSERT_NE(xScene::eScene::the, nullptr);
    // Some cases fail after an entity was already made, such as the first tavern of "id twice"; it
    // must be gone as well.
    EXPECT_EQ(xScene::eScene::the->EntityCount(), 0);
    // Removed entities are not left waiting to be freed either.
    EXPECT_EQ(xScene::eScene::the->World().PendingFree(), 0);
    EXPECT_TRUE(xScene::eScene::the->Location().Empty());
    EXPECT_FALSE(xScene::state.Ready());
    EXPECT_EQ(Trace().back(), "13042");
    // In a good load 13085 comes after 13042; here it must not come at all.
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "13085"), 0);
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "13058"), 1) << "the half-made scene is closed";
}

// A small valid map, so that a case about the mission fails on the mission and not on its map.
constexpr const char* kMap = "{clippers \"[auto]\" \"rect\" 0.0 0.0 8.0 8.0}\n";

// Each row has one fault and the text expected for it. Where the map is at fault the mission is
// empty, so it adds no fault of its own. Some rows turn on numbers: a size of 3 by 3 asks for 9
// heights and gets 3, a size of 1 by 9000 leaves 2..4096 at both ends, and 40000 is above 32767.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevelTest,
    ::testing::Values(
        BadLevel{"missing map", nullptr, "", "/map/bad/level.map", "the map file does not exist"},
        BadLevel{"missing mission", kMap, nullptr, "/map/bad/bad.mi", "the mission file does not exist"},
        BadLevel{"unknown definition", kMap, "{entity \"tavern\" 1}\n{entity \"zq_no_such\" 2}\n", "/map/bad/bad.mi",
                 "entity 2: unknown definition \"zq_no_such\""},
        BadLevel{"id twice", kMap, "{entity \"tavern\" 1}\n{entity \"tavern\" 1}\n", "/map/bad/bad.mi",
                 "the id 1 is already used"},
        BadLevel{"wrong value type", kMap, "{entity \"tavern\" 1 {position 1.0 \"x\" 0.0}}\n", "/map/bad/bad.mi",
                 "float"},
        BadLevel{"unknown block", kMap, "{\"zq_nothing\" {a 1}}\n", "/map/bad/bad.mi",
                 "unknown block \"zq_nothing\""},
        BadLevel{"block of another place", kMap, "{land {height 1.0}}\n", "/map/bad/bad.mi",
                 "\"land\" is not stored in this file"},
        BadLevel{"unnamed element", kMap, "12\n", "/map/bad/bad.mi", "a named block"},
        BadLevel{"bad clipper shape", "{clippers \"[auto]\" \"circle\" 0.0 0.0 8.0 8.0}\n", "", "/map/bad/level.map",
                 "unknown shape \"circle\""},
        BadLevel{"zone twice", kMap,
                 "{\"helper/zones\" {zone \"a\" {radius 1.0}} {zone \"a\" {radius 2.0}}}\n", "/map/bad/bad.mi",
                 "the zone \"a\" is there twice"},
        BadLevel{"unknown zone kind", kMap, "{\"helper/zones\" {zone \"a\" {area hexagon {center 0 0}}}}\n",
                 "/map/bad/bad.mi", "unknown zone kind \"hexagon\""},
        BadLevel{"waypoint to nowhere", kMap, "{\"helper/waypoints\" {waypoint 1 {next 2}}}\n", "/map/bad/bad.mi",
                 "the waypoint 1 leads to 2, which does not exist"},
        BadLevel{"waypoint twice", kMap, "{\"helper/waypoints\" {waypoint 1} {waypoint 1}}\n", "/map/bad/bad.mi",
                 "the waypoint 1 is there twice"},
        BadLevel{"placer naming an unknown definition", kMap,
                 "{entity \"tavern\" 1 {structure {place \"fire_50_x\" \"zq_no_piece\"}}}\n", "/map/bad/bad.mi",
                 "unknown definition \"zq_no_piece\""},
        BadLevel{"land heights short", "{land {size 3 3} {cell 1.0} {heights 1 2 3}}\n", "", "/map/bad/level.map",
                 "\"heights\" holds 3 values, \"size\" asks for 9"},
        BadLevel{"land size out of range", "{land {size 1 9000}}\n", "", "/map/bad/level.map",
                 "\"size\" must be 2..4096"},
        BadLevel{"land height outside 16 bits", "{land {size 2 2} {cell 1.0} {heights 0 0 0 40000}}\n", "",
                 "/map/bad/level.map", "outside -32768..32767"},
        BadLevel{"land without cell", "{land {size 2 2} {heights 0 0 0 0}}\n", "", "/map/bad/level.map",
                 "a height map without \"cell\""},
        BadLevel{"grass densities short", "{grass {cell 1.0} {size 2 2} {density 1 2}}\n", "", "/map/bad/level.map",
                 "\"density\" holds 2 values"}),
    [](const ::testing::TestParamInfo<BadLevel>& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores, so "id twice" becomes
        // id_twice. Rows must still differ after this, as names have to be unique. The cast
        // matters because isalnum is undefined for negative char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(ManagerTest, StoredLevelReadsBackTheSame) {
    ASSERT_TRUE(Load(SAMPLE));
    xScene::eScene* scene = xScene::eScene::the;
    // Both fractions are exact in binary, so they are written as 5.5 and 6.25 and read back
    // without loss.
    const Vec3 moved{5.5f, 6.25f, 0.0f};
    // Moving the hero makes the level differ from its source files, so the position found below
    // can come only from the live scene.
    scene->Entity(2)->SetPlacement(&moved, nullptr);

    TestSupport::TempFolder folder;
    // Mounted on the level's own folder, so level.map and copy.mi land directly in the temporary
    // folder. The sample's data stays reachable for everything else.
    xIo::xRepository::Mount(folder.Path().string(), "/map/copy/");
    xScene::eManager store(1);
    store.Prepare(xScene::eLocation("copy:copy"));
    ASSERT_TRUE(store.Store()) << store.Error();

    // Both texts are kept in memory because the second store below writes over the same files.
    const std::string map = TestSupport::TempFolder::Read(folder / "level.map");
    const std::string mission = TestSupport::TempFolder::Read(folder / "copy.mi");
    EXPECT_NE(map.find("{clippers \"[auto]\" \"rect\" 0.0 0.0 64.0 64.0}"), std::string::npos) << map;
    EXPECT_NE(mission.find("{entity \"hero_warrior\" 3"), std::string::npos) << mission;
    EXPECT_NE(mission.find("{entity \"tavern_sign\" 4"), std::string::npos) << mission;
    EXPECT_NE(mission.find("{zone \"pond_shore\""), std::string::npos) << mission;
    EXPECT_NE(mission.find("{waypoint 3"), std::string::npos) << mission;
    EXPECT_NE(map.find("{heights"), std::string::npos) << map;
    EXPECT_NE(map.find("{grass"), std::string::npos) << map;
    EXPECT_NE(mission.find("{position 5.5 6.25 0.0}"), std::string::npos) << mission;
    EXPECT_NE(mission.find("{zone \"tavern_yard\""), std::string::npos) << mission;

    ASSERT_TRUE(Load("copy:copy"));
    // Stores the reloaded level with the same manager, which still holds its location. Equal texts
    // show that nothing was lost, added or put in another order on the way through the files.
    ASSERT_TRUE(store.Store());
    EXPECT_EQ(TestSupport::TempFolder::Read(folder / "level.map"), map);
    EXPECT_EQ(TestSupport::TempFolder::Read(folder / "copy.mi"), mission);
}

TEST_F(ManagerTest, StoreSendsTheEditorSaveAndStoreEventsAndNeedsAScene) {
    xDebug::eCapture capture;
    xScene::eManager store(1);
    store.Prepare(xScene::eLocation("copy:copy"));
    // There is no scene yet, so there is nothing to write and the store fails.
    EXPECT_FALSE(store.Store());

    ASSERT_TRUE(Load(SAMPLE));
    // Cleared after the load, so that the list compared below holds the store's events alone.
    eEventLog::Clear();
    eEventLog::Enable(true);
    xScene::eManager nowhere(1);
    // The sample data's mount covers every name: a name the repository refuses is written nowhere.
    nowhere.Prepare(xScene::eLocation("../outside:x"));
    EXPECT_FALSE(nowhere.Store());
    // The mission's items are checked (7000398), 13073 begins the editor's save, 13074 the store;
    // the store failed, so no 13071 ends it.
    const std::vector<int> ids = eEventLog::Ids();
    EXPECT_EQ(ids, (std::vector<int>{7000398, xScene::EV_EDITOR_SAVE_BEGIN, xScene::EV_SCENE_STORE}));
}

}  // namespace
