// The ground shaped under a new building: the mesh inside the build area at the building's height,
// the margin blended, shared vertices moved once, the height map written (within the 16-bit
// range), the events in order, the entities near it put on the new ground, the grass cleared and
// thinned, and the dummy's saved form.
#include "Game/Buildings/BuildGround.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "PlacementFixture.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Notify.h"
#include "engine/entity/World.h"
#include "engine/entity/Zones.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/Grass.h"
#include "engine/scene/SceneEvents.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::BuildGround;
using xScene::xLand::eLand;

// Spawning a ground dummy shapes the terrain at once, so each test prepares the land, calls Dummy
// and then reads the result from the mesh, the height map, the recorded events, the nearby
// entities or the grass. The flat land at GROUND comes from the placement fixture, and the tests
// compare against that height. Nodes and grass cells are one unit apart, so indices and world
// coordinates can be read as the same numbers.
class BuildGroundTest : public BuildingsTest::PlacementFixture {
protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        // The first character of the axis picks the name. Both sites have the same area, and the
        // turned axis is also of unit length (0.36 + 0.64 = 1).
        for (const char* axis : {"1 0", "0.6 0.8"})
            Define(axis[0] == '1' ? "ground_site" : "turned_site",
                   std::string(R"({zones {zone "build_area" {area obb2 {center 0 0} {extent 4 3} {axis )") + axis + "}}}}");
    }
    // A dummy standing at (32, 32, z) with a build area of half extents 4 × 3, turned when asked.
    static xEntity::eEntity* Dummy(float z, bool turned = false) {
        // The owner's z is the height the ground takes, so a test chooses the new level through
        // this argument alone.
        xEntity::eEntity* owner = xEntity::eSpawn(xEntity::xRaw::eId(turned ? "turned_site" : "ground_site"))
                                      .World(&xScene::eScene::the->World())
                                      .Position(Vec3(32.0f, 32.0f, z));
        return Game::SpawnGroundDummy(owner);
    }
    // Mesh vertices are stored row by row, x running fastest.
    static float MeshHeight(int x, int y) { return eLand::Get()->Mesh().Vertex(y * LAND_NODES + x).z; }
    static float MapHeight(int x, int y) { return eLand::Get()->Heightmap().NodeAltitude(x, y); }
    // Every cell starts at the same density, which must not be zero: the tests recognise removed
    // grass by a density of 0.
    static xScene::eGrassManager& Grass(int density) {
        xScene::eGrassManager& grass = *xScene::eGrassManager::Get();
        LoadBlock(grass, "{cell 1.0} {size 64 64} {density " + std::to_string(density) + "}", "/map/test/level.map");
        return grass;
    }
};

TEST_F(BuildGroundTest, TheAreaTakesTheHeightTheMarginBlendsAndASharedVertexMovesOnce) {
    ASSERT_NE(Dummy(5.0f), nullptr);
    // Inside (x 28..36 exclusive of the border, y 29..35): the building's height, in the mesh and
    // in the height map.
    for (const auto& [x, y] : {std::pair{32, 32}, std::pair{29, 30}, std::pair{35, 34}}) {
        // The mesh and the height map are separate stores of the same ground, so both are checked
        // at each point.
        EXPECT_EQ(MeshHeight(x, y), 5.0f) << x << "," << y;
        EXPECT_EQ(MapHeight(x, y), 5.0f) << x << "," << y;
    }
    // The margin: m = (distance outside) / max(4 / 2, 3); each vertex blended once from the old
    // height (a second blend would give another value).
    for (int d = 0; d <= 3; ++d) {
        // On the border d is 0 and the vertex has the full 5. One unit out it is 2/3 of 5 plus 1/3
        // of GROUND, and at three units the old height is untouched.
        const float m = static_cast<float>(d) / 3.0f;
        const float blended = d < 3 ? (1.0f - m) * 5.0f + m * GROUND : GROUND;
        EXPECT_FLOAT_EQ(MeshHeight(36 + d, 32), blended) << "x " << 36 + d;
    }
    EXPECT_EQ(MeshHeight(50, 50), GROUND) << "far away nothing moves";
    EXPECT_EQ(MapHeight(50, 50), GROUND);
    const std::vector<int>& changed = eLand::Get()->Mesh().ChangedVertices();
    // A set drops duplicates, so equal sizes mean that no vertex index was recorded twice, even
    // where several triangles share it.
    EXPECT_EQ(std::set<int>(changed.begin(), changed.end()).size(), changed.size());
    // The margin's nodes follow the mesh's triangles.
    EXPECT_NEAR(MapHeight(37, 32), (2.0f / 3.0f) * 5.0f + GROUND / 3.0f, 1.0f / 64.0f);
}

// Too great a height must be limited rather than wrap round to the other sign. The stored values
// stop at 32766 and -32767, one short of the 16-bit limits of 32767 and -32768.
TEST_F(BuildGroundTest, HeightsPastTheSixteenBitRangeGoOneStepInside) {
    ASSERT_NE(Dummy(600.0f), nullptr);
    EXPECT_EQ(eLand::Get()->Heightmap().NodeValue(32, 32), 32766);
    // Levels the ground again so that the second value comes from the second dummy only.
    FlatLand(GROUND);
    ASSERT_NE(Dummy(-600.0f), nullptr);
    EXPECT_EQ(eLand::Get()->Heightmap().NodeValue(32, 32), -32767);
}

TEST_F(BuildGroundTest, TheGroundChangeIsAnnouncedBeforeTheShapingIsDone) {
    std::vector<int> order;
    xGeometry::eBox3 rectangle;
    xEntity::eEntity* announced = nullptr;
    // One listener takes both events. DataAs gives null for data of another type, so each event
    // fills only its own variable.
    KingdomsTest::EventRecorder events({xScene::EV_GROUND_CHANGED, BuildGround::EV_GROUND_SHAPED}, [&](const eEvent& event) {
        if (const auto* data = event.DataAs<xScene::eGroundChangedEventData>()) rectangle = data->rectangle;
        if (const auto* data = event.DataAs<xEntity::eEntityEventData>()) announced = data->Entity();
    });
    // The fixture may already have caused updates, so the counts are taken before the dummy and
    // compared as differences: two for the height map and one for the camera.
    const int updates = static_cast<int>(eLand::Get()->Heightmap().Updates().size());
    const int camera = eLand::Get()->CameraUpdates();
    xEntity::eEntity* dummy = Dummy(5.0f);
    // The codes are written as plain numbers, so changing either constant fails here, as does
    // swapping the two events.
    EXPECT_EQ(events.received, (std::vector<int>{13051, 7000316}));
    EXPECT_EQ(announced, dummy);
    // The area × 1.5, grown by 1.5: 32 ± (6 + 1.5), 32 ± (4.5 + 1.5).
    EXPECT_EQ(rectangle.min, Vec3(24.5f, 26.0f, 0.0f));
    EXPECT_EQ(rectangle.max, Vec3(39.5f, 38.0f, 0.0f));
    EXPECT_EQ(eLand::Get()->Heightmap().Updates().size(), static_cast<std::size_t>(updates + 2));
    EXPECT_EQ(eLand::Get()->CameraUpdates(), camera + 1);

    // Without a build area only the end is announced.
    events.received.clear();
    Define("bare", "{}");
    // This owner has no zones, so there is no ground to change, yet listeners waiting for the end
    // of the shaping must still hear it.
    Game::SpawnGroundDummy(xEntity::eSpawn(xEntity::xRaw::eId("bare")).World(&xScene::eScene::the->World()));
    EXPECT_EQ(events.received, (std::vector<int>{7000316}));
}

TEST_F(BuildGroundTest, EntitiesNearTheSiteStandOnTheNewGroundAndAreTold) {
    // Limits the log to placement notifications, so other messages cannot disturb the exact
    // comparisons below.
    WorldModelTest::NotifyLog::Codes() = {xEntity::NC_Placement::ID};
    Define("pole", R"({skeleton {bone "root"}} {extenders {"notify_log"}})");
    const auto pole = [](float x) {
        return static_cast<xEntity::eEntity*>(xEntity::eSpawn(xEntity::xRaw::eId("pole")).Position(Vec3(x, 32.0f, GROUND)));
    };
    // Re-placed within sqrt((4² + 3²) × 2.25 + 150) ≈ 14.4 of the dummy.
    xEntity::eEntity* onSite = pole(33.0f);
    xEntity::eEntity* inMargin = pole(37.0f);
    xEntity::eEntity* farOff = pole(47.0f);
    // Returns a reference so that the same helper can clear the log and read it. The pole must
    // carry the notify_log extender, since the result is dereferenced unchecked.
    const auto told = [](xEntity::eEntity* entity) -> std::vector<unsigned>& {
        return Game::FindExtender<WorldModelTest::NotifyLog>(entity)->codes;
    };
    // Spawning may itself have logged a placement; clearing makes the later lists show only what
    // the shaping sent.
    for (xEntity::eEntity* entity : {onSite, inMargin, farOff}) told(entity).clear();
    ASSERT_NE(Dummy(5.0f), nullptr);
    EXPECT_EQ(onSite->Position().z, 5.0f);
    // At x = 37 the pole is one unit outside the area, on the blended slope. It has to match the
    // land's altitude there, not the building's height.
    EXPECT_FLOAT_EQ(inMargin->Position().z, eLand::Get()->Altitude(Vec2(37.0f, 32.0f)));
    EXPECT_GT(inMargin->Position().z, GROUND);
    EXPECT_EQ(farOff->Position().z, GROUND);
    // Exactly one entry: an entity is told once, even though the shaping changes the ground in
    // several stores.
    EXPECT_EQ(told(onSite), std::vector<unsigned>{xEntity::NC_Placement::ID});
    EXPECT_EQ(told(inMargin), std::vector<unsigned>{xEntity::NC_Placement::ID});
    EXPECT_TRUE(told(farOff).empty()) << "out of reach";
}

TEST_F(BuildGroundTest, GrassGoesInsideAndByChanceInTheMargin) {
    // The area 28..36 × 29..35; the margin reaches half its size further (24..40 × 26..38).
    const auto cleared = [](const xScene::eGrassManager& grass, int x0, int y0, int x1, int y1) {
        // Counts the cells whose density is 0 in a half-open range, so the upper bounds are not
        // visited.
        int count = 0;
        for (int j = y0; j < y1; ++j)
            for (int i = x0; i < x1; ++i) count += grass.Density(i, j) == 0;
        return count;
    };
    struct Case {
        float probability;
        int marginCleared;  // -1: all of it
    };
    // The two probabilities are the extremes, so the result does not depend on the random draws: 0
    // clears nothing in the margin and 200 clears all of it.
    for (const Case& c : {Case{0.0f, 0}, Case{200.0f, -1}}) {
        SCOPED_TRACE(c.probability);
        // The setting has to be in place before Dummy, because the grass is thinned during the
        // spawn.
        xSet::Find("zqGrassRemoveProb")->SetText(std::to_string(c.probability));
        xScene::eGrassManager& grass = Grass(100);
        FlatLand(GROUND);
        Dummy(5.0f);
        EXPECT_EQ(cleared(grass, 28, 29, 36, 35), 8 * 6) << "the whole area";
        // The outer box has 16 × 12 = 192 cells and includes the 48 of the area, leaving 144 for
        // the margin alone.
        const int outer = cleared(grass, 24, 26, 40, 38);
        EXPECT_EQ(outer - 8 * 6, c.marginCleared < 0 ? 16 * 12 - 8 * 6 : c.marginCleared);
        EXPECT_EQ(cleared(grass, 0, 0, 64, 64), outer) << "nothing beyond the margin";
        ASSERT_FALSE(grass.Updates().empty());
        const xScene::eGrassManager::eRect& visited = grass.Updates().back();
        // The reported rectangle reaches one cell past the cleared box on the high sides, 41 and
        // 39 against 40 and 38.
        EXPECT_EQ((std::array<int, 4>{visited.x0, visited.y0, visited.x1, visited.y1}), (std::array<int, 4>{24, 26, 41, 39}));
        // The scene is reopened so that the next case does not start with grass already cleared,
        // and so that TearDown finds a scene as usual.
        xScene::Close();
        OpenScene();
    }
}

TEST_F(BuildGroundTest, EachMarginCellDrawsOnceFromTheSharedGenerator) {
    Grass(100);
    // The counter is read after the grass is loaded, so the difference covers only the dummy. The
    // expected 144 draws leave out the 48 inner cells, which are cleared without chance. An extra
    // or missing draw would shift every later result of this shared generator.
    const uint32_t before = xRnd::synced.Counter();
    Dummy(5.0f);
    // 16 × 12 cells of the margin's box, 8 × 6 of them inside the area.
    EXPECT_EQ(xRnd::synced.Counter() - before, 16u * 12u - 8u * 6u);
}

TEST_F(BuildGroundTest, TheDummyIsSavedAsAPlainBoxAndReadBack) {
    xEntity::eEntity* dummy = Dummy(5.0f, true);
    ASSERT_NE(dummy, nullptr);
    // LoadEntity returns a new entity instead of filling an existing one, while the round-trip
    // helper works on objects it is given. The holder gives the loader a place for the pointer.
    struct Holder {
        xEntity::eEntity* entity;
    };
    // The copy is loaded into a world of its own, apart from the scene that holds the original.
    xEntity::eWorld other;
    Holder original{dummy};
    Holder fresh{nullptr};
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, fresh, [](Holder& h, xIo::xSdl::eWriter& w) { h.entity->Store(w); },
        [&other](Holder& h, xIo::xSdl::eReader& r) {
            // The stored text wraps the entity in a block, which must be entered before LoadEntity
            // reads the contents.
            r.EnterBlock();
            h.entity = xEntity::LoadEntity(r, &other);
        },
        &text));
    EXPECT_NE(text.find("{fictive}"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({zone "build_area")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({area "obb2")"), std::string::npos) << text;
    ASSERT_NE(fresh.entity, nullptr);
    // The cast gives null if the area was read back as another shape, so the assert covers both
    // the zone and its kind.
    const auto* area = dynamic_cast<const xGeometry::eBoundingObb2*>(xEntity::Zones(fresh.entity)->GetArea(eTag("build_area")));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Shape().extent, Vec2(4.0f, 3.0f));
}

// The dummy's saved copy of its build area is read as the engine reads zones: a centre beyond the
// world or an extent that is no length of it is refused naming the block, not passed over.
TEST_F(BuildGroundTest, ADamagedSavedBuildAreaIsRefusedNamingItsBlock) {
    xEntity::eEntity* dummy = Dummy(5.0f);
    ASSERT_NE(dummy, nullptr);
    const std::string saved = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { dummy->Store(w); });
    // The search for the items starts at this block, so the damage goes into the dummy's saved
    // copy and not into a similar item earlier in the text.
    const std::size_t ground = saved.find("{buildground");
    ASSERT_NE(ground, std::string::npos) << saved;
    const auto load = [](const std::string& text) {
        xEntity::eWorld other;
        auto reader = xIo::xSdl::eReader::FromText(text, "mission.sav");
        reader.StrictWalks(true);
        reader.EnterBlock();
        xEntity::LoadEntity(reader, &other);
    };
    // The undamaged text must load first; otherwise a refusal below would prove nothing about the
    // altered value.
    ASSERT_NO_THROW(load(saved));
    struct Case {
        const char* item;
        const char* value;
    } cases[] = {
        {"extent", "inf 3.0"}, {"extent", "-0.5 3.0"}, {"extent", "4.0 2097152.5"},
        {"center", "1048577.0 0.0"}, {"center", "0.0 4194304.0"},
    };
    for (const Case& c : cases) {
        const std::size_t at = saved.find(std::string("{") + c.item + " ", ground);
        ASSERT_NE(at, std::string::npos) << saved;
        std::string damaged = saved;
        // Replaces the whole item from its opening to its closing brace. The positions come from
        // the undamaged text and hold because each case starts from a new copy.
        damaged.replace(at, saved.find('}', at) + 1 - at, std::string("{") + c.item + " " + c.value + "}");
        try {
            load(damaged);
            ADD_FAILURE() << c.item << " " << c.value << " was read";
        } catch (const xIo::xSdl::EFormat& error) {
            // The message must state the allowed range for the item and end with the full path to
            // it, so that a reader of the error can find the value in the file.
            EXPECT_NE(error.Message().find("\"" + std::string(c.item) + "\" must be from "), std::string::npos) << error.what();
            EXPECT_TRUE(error.Message().ends_with("buildground/zones/zone/area/" + std::string(c.item) + "\"")) << error.what();
        }
    }
}

}  // namespace
