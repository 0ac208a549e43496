// The sample map's land: heights between nodes, the pond's water, the normal on a slope, the mesh
// the game shapes, and the grass grid.
#include <gtest/gtest.h>

#include "engine/scene/Grass.h"
#include "engine/scene/Land.h"
#include "SceneTestSupport.h"

namespace {

using namespace SceneTest;

// Loads the sample map afresh for each test and checks its ground heights, water, normals, mesh
// and grass. The ground is a grid of 9 by 9 nodes, 8 units apart, whose altitudes are kept as
// 16-bit counts of 1/64. The mesh has one vertex for each node but holds its own heights. Since
// SetUp loads again, a test may change nodes, vertices or densities without touching the next one.
class LandTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(Load("single_missions/sample"));
        land = xScene::xLand::eLand::Get();
        ASSERT_NE(land, nullptr);
    }
    xScene::xLand::eLand* land = nullptr;
};

TEST_F(LandTest, HeightsAreInterpolatedBetweenNodesAndHeldOutside) {
    struct {
        float x, y, height;
    } cases[] = {
        {0, 0, -1.0f},        // node (0, 0): -64 units
        {16, 0, -0.5f},       // node (2, 0)
        {20, 0, -0.25f},      // half way to node (3, 0)
        {32, 32, 0.0f},       // under the tavern
        {64, 64, 2.5f},       // the hill's top: 160 units
        {60, 64, 2.25f},      // half way down to 128 units
        {200, 200, 2.5f},     // outside: the edge node holds
        {-5, -5, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // At (60, 64) the point lies midway between the node at 56, with 128 / 64 = 2.0, and the
        // one at 64, with 2.5, which gives 2.25.
        EXPECT_FLOAT_EQ(xScene::LandAltitude(c.x, c.y), c.height);
    }
    const auto& map = land->Heightmap();
    EXPECT_EQ(map.NodesX(), 9);
    // Positions round down to a node: 17 / 8 is 2.125 and gives 2, 63.9 / 8 is almost 8 and still
    // gives 7.
    EXPECT_EQ(map.PlainToNode(17.0f, 63.9f).x, 2);
    EXPECT_EQ(map.PlainToNode(17.0f, 63.9f).y, 7);
    EXPECT_EQ(map.NodeToPlain(2, 7), Vec2(16, 56));
}

TEST_F(LandTest, ThePondIsWaterAndTheHillSlopes) {
    EXPECT_EQ(xScene::xLand::TypeByPos({1, 1, 0}), xScene::xLand::eType::Water);
    EXPECT_EQ(xScene::xLand::TypeByPos({20, 0, 0}), xScene::xLand::eType::Ground) << "-0.25 is not below the level";
    EXPECT_EQ(xScene::xLand::TypeByPos({32, 32, 0}), xScene::xLand::eType::Ground);
    EXPECT_EQ(xScene::LandNormal({32, 32, 0}), Vec3::K);
    // The ground rises towards larger x and y, so the normal leans the other way.
    const Vec3 slope = xScene::LandNormal({60, 60, 0});
    EXPECT_LT(slope.x, 0.0f);
    EXPECT_LT(slope.y, 0.0f);
    EXPECT_NEAR(slope.Length(), 1.0f, 1e-5f);
}

TEST_F(LandTest, NodeHeightsStayInsideSixteenBits) {
    auto& map = land->Heightmap();
    // 3/128 times 64 is 1.5 units, which rounds up.
    map.SetNodeAltitude(4, 4, 1.0f / 128.0f * 3.0f);  // rounds to 2 units of 1/64
    EXPECT_EQ(map.NodeValue(4, 4), 2);
    // Too large a height is held at the limit of the type instead of wrapping to the other sign.
    map.SetNodeAltitude(4, 4, 1e9f);
    EXPECT_EQ(map.NodeValue(4, 4), 32767);
    map.SetNodeAltitude(4, 4, -1e9f);
    EXPECT_EQ(map.NodeValue(4, 4), -32768);
    map.SetNodeAltitude(40, 40, 1.0f);  // outside: nothing
    // Updates are recorded by this call; the height changes above added no entry.
    map.Update(xGeometry::eBox3({0, 0, 0}, {8, 8, 0}));
    EXPECT_EQ(map.Updates().size(), 1u);
}

TEST_F(LandTest, TheMeshIsWrittenOnlyUnderItsLockAndRecordsWhatChanged) {
    xScene::xLand::eLandMesh& mesh = land->Mesh();
    EXPECT_EQ(mesh.VertexCount(), 81);
    // 8 by 8 cells, two triangles in each, three indices per triangle.
    EXPECT_EQ(mesh.Indices().size(), 8u * 8u * 6u);
    EXPECT_EQ(mesh.Vertex(9 * 8 + 8), Vec3(64, -64, 2.5f)) << "the y axis runs the other way";
    EXPECT_FALSE(mesh.SetVertexZ(0, 3.0f));
    ASSERT_TRUE(mesh.Lock());
    EXPECT_FALSE(mesh.Lock());
    EXPECT_TRUE(mesh.SetVertexZ(10, 1.0f));
    // Vertex 10 is written twice but listed once, and the list keeps the order of first writing,
    // not of index.
    EXPECT_TRUE(mesh.SetVertexZ(10, 2.0f));
    EXPECT_TRUE(mesh.SetVertexZ(3, 1.0f));
    mesh.Unlock();
    EXPECT_EQ(mesh.ChangedVertices(), (std::vector<int>{10, 3}));
    EXPECT_TRUE(mesh.Changed());
    // Vertex 10 is row 1, column 1, the node at (8, 8). It was raised to 2.0 in the mesh, yet the
    // altitude comes from the height map.
    EXPECT_FLOAT_EQ(xScene::LandAltitude(8, 8), -1.0f) << "the mesh does not move the ground";
}

TEST_F(LandTest, TheGrassGrid) {
    xScene::eGrassManager* grass = xScene::eGrassManager::Get();
    ASSERT_NE(grass, nullptr);
    ASSERT_TRUE(grass->Active());
    EXPECT_EQ(grass->CellSize(), 8.0f);
    EXPECT_EQ(grass->CellRect().x1, 8);
    EXPECT_EQ(grass->WorldToCell({17, -1}).x, 2);
    // Cells round down below zero too: cutting -1 / 8 towards zero would give 0, a cell inside the
    // grid.
    EXPECT_EQ(grass->WorldToCell({17, -1}).y, -1);
    EXPECT_EQ(grass->Density(3, 3), 128);
    grass->SetDensity(3, 3, 0);
    EXPECT_EQ(grass->Density(3, 3), 0);
    EXPECT_EQ(grass->Density(99, 0), 0);
    grass->Update({2, 2, 5, 5});
    EXPECT_EQ(grass->Updates().size(), 1u);
}

}  // namespace
