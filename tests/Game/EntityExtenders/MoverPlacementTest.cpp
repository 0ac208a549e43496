// Placing an entity through its mover: facing from the reference point to the target, or a
// synchronised random direction when the two points coincide; nothing without a mover.
#include "Game/EntityExtenders/Mover.h"

#include <gtest/gtest.h>

#include "Game/AI/RegisterAI.h"
#include "Game/EntityExtenders/WorldModelFixture.h"
#include "engine/core/Random.h"

namespace {

// A do-nothing mover gives the walker the extender that placement looks for, while the rock has
// none. The test places both and reads back position and facing, and it watches the counter of the
// synchronised generator to tell whether a direction was drawn. That counter is shared state, so
// the fixture resets it before and after each test.
class TestMover : public Game::AI::eIMover {
public:
    static constexpr const char* NAME = "test_mover";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new TestMover; }
};

class MoverPlacementTest : public WorldModelTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Game::RegisterAI();
        Utility::RegisterEntityExtender<TestMover>();
        Define("walker", R"({extenders {"test_mover"}})");
        Define("rock", "{radius 1.0}");
        xRnd::Reset();
    }
    void TearDown() override {
        xRnd::Reset();
        WorldFixture::TearDown();
    }
};

TEST_F(MoverPlacementTest, TheEntityFacesAwayFromTheReferenceOrARandomWayWhenThereIsNone) {
    xEntity::eEntity* walker = Spawn("walker");
    // The target lies 5 along y and 3 below the reference. Forward y comes out as 1, not
    // 5/sqrt(34) = 0.86, so the height difference is left out of the facing.
    Game::AI::eIMover::PlaceEntity(walker, Vec3(10.0f, 5.0f, 0.0f), Vec3(10.0f, 0.0f, 3.0f));
    EXPECT_EQ(walker->Position(), Vec3(10.0f, 5.0f, 0.0f));
    EXPECT_NEAR(walker->Forward().y, 1.0f, 1e-5f);
    EXPECT_EQ(xRnd::synced.Counter(), 0u);

    // A copy foretells the two draws without advancing the real generator.
    xRnd::eGenerator expected = xRnd::synced;
    const float first = expected.Fraction();
    const float second = expected.Fraction();
    Game::AI::eIMover::PlaceEntityAt(walker, Vec3(2.0f, 3.0f, 0.0f));
    EXPECT_EQ(xRnd::synced.Counter(), 2u);
    EXPECT_EQ(walker->Position(), Vec3(2.0f, 3.0f, 0.0f));
    // The first draw gives y and the second x, each less 0.5, then scaled to length 1. Draws of
    // 0.75 and 0.5 would give (0, 0.25), so the facing is (0, 1).
    const Vec3 facing = Vec3(second - 0.5f, first - 0.5f, 0.0f) * (1.0f / Vec3(second - 0.5f, first - 0.5f, 0.0f).Length());
    EXPECT_NEAR(walker->Forward().x, facing.x, 1e-5f);
    EXPECT_NEAR(walker->Forward().y, facing.y, 1e-5f);

    xEntity::eEntity* rock = Spawn("rock");
    Game::AI::eIMover::PlaceEntity(rock, Vec3(7.0f, 7.0f, 0.0f), Vec3());
    EXPECT_EQ(rock->Position(), Vec3());
    Game::AI::eIMover::PlaceEntity(nullptr, Vec3(), Vec3());
}

}  // namespace
