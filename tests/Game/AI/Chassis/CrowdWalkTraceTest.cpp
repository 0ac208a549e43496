// A dense crowd walking round the wall of the walking level, with steering, the route check, the
// overlap search and the collision processor all busy: where every walker ends up, to the bit,
// and how many contacts were resolved, against the figures the crowd gave when they were first
// recorded. The spatial queries and shape tests behind walking are tuned for speed; this keeps
// them answering exactly as before (same hits, same order, same arithmetic).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "Game/AI/Chassis/WalkFixture.h"
#include "engine/core/Random.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/CollisionProcessor.h"
#include "engine/scene/Scene.h"

namespace {

class CrowdWalkTraceTest : public WalkTest::WalkFixture {};

// FNV-1a over the bits of the numbers.
struct eTrace {
    uint64_t hash = 1469598103934665603ull;
    void Add(uint32_t bits) {
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    void Add(float value) { Add(std::bit_cast<uint32_t>(value)); }
};

TEST_F(CrowdWalkTraceTest, ADenseCrowdEndsWhereItEndedWhenRecorded) {
    xRnd::synced.SetState(20240601);
    Game::AI::PathUseObstaclesCheck().Set(true);
    // Twenty columns 1.2 apart, rows 0.62 apart: every walker touches its neighbours.
    std::vector<xEntity::eEntity*> crowd;
    for (int i = 0; i < 160; ++i) {
        const Vec3 at(2.0f + 1.2f * static_cast<float>(i % 20), 10.0f + 0.62f * static_cast<float>(i / 20), 0.0f);
        xEntity::eEntity* walker =
            xEntity::eSpawn(xEntity::xRaw::eId("hero_warrior")).World(&xScene::eScene::the->World()).Position(at);
        ASSERT_NE(walker, nullptr);
        Game::AI::eIMover* mover = Game::AI::FindMover(walker);
        ASSERT_NE(mover, nullptr);
        const int handle = mover->CreatePathHandle();
        mover->SetPathDestination(handle, Vec2(44.0f + 0.5f * static_cast<float>(i % 8), 12.0f + 0.25f * static_cast<float>(i % 32)));
        mover->FindPath(handle);
        mover->Move(handle);
        crowd.push_back(walker);
    }
    for (int q = 0; q < 150; ++q) Quant();
    eTrace trace;
    float eastmost = 0.0f;
    for (xEntity::eEntity* walker : crowd) {
        ASSERT_FALSE(walker->Deleted());
        const Vec3& at = walker->Position();
        trace.Add(at.x);
        trace.Add(at.y);
        trace.Add(at.z);
        trace.Add(walker->Direction().x);
        trace.Add(walker->Direction().y);
        eastmost = std::max(eastmost, at.x);
    }
    int separations = -1;
    if (auto* processor = dynamic_cast<xEntity::eCollisionProcessor*>(xScene::eScene::the->Extenders().E_Find("collision_processor")))
        separations = processor->Separations();
    Game::AI::PathUseObstaclesCheck().Reset();
    // The crowd did walk and jostle.
    EXPECT_GT(eastmost, 24.0f);
    EXPECT_GT(separations, 0);
    EXPECT_EQ(separations, 3054);
    EXPECT_EQ(trace.hash, 14224012671713926981ull);
}

}  // namespace
