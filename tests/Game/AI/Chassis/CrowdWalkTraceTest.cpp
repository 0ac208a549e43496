// A dense crowd walking round the wall of the walking level, with steering, the route check, the
// overlap search and the collision processor all busy: where every walker ends up, to the bit,
// and how many contacts were resolved, against the figures the crowd gave when they were first
// recorded. The spatial queries and shape tests behind walking are tuned for speed; this keeps
// them answering exactly as before (same hits, same order, same arithmetic). The overlap
// bookkeeping behind every move is kept to the notice: who heard of whom, in which quant and order.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "Game/AI/Chassis/WalkFixture.h"
#include "engine/core/Random.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Volumes.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/CollisionProcessor.h"
#include "engine/scene/Scene.h"

namespace {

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

class CrowdWalkTraceTest : public WalkTest::WalkFixture {
protected:
    // Twenty columns 1.2 apart, rows 0.62 apart: every walker touches its neighbours.
    void SpawnCrowd() {
        xRnd::synced.SetState(20240601);
        Game::AI::PathUseObstaclesCheck().Set(true);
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
    }
    // Where every walker stands and faces, to the bit.
    uint64_t PlacementTrace(float& eastmost) const {
        eTrace trace;
        eastmost = 0.0f;
        for (xEntity::eEntity* walker : crowd) {
            const Vec3& at = walker->Position();
            trace.Add(at.x);
            trace.Add(at.y);
            trace.Add(at.z);
            trace.Add(walker->Direction().x);
            trace.Add(walker->Direction().y);
            eastmost = std::max(eastmost, at.x);
        }
        return trace.hash;
    }
    static int Separations() {
        auto* processor = dynamic_cast<xEntity::eCollisionProcessor*>(xScene::eScene::the->Extenders().E_Find("collision_processor"));
        return processor ? processor->Separations() : -1;
    }

    std::vector<xEntity::eEntity*> crowd;
};

// Hears the overlap notices of its walker: the quant, the hearer's id and the other's.
class OverlapEar : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "overlap_ear"; }
    void OnNotify(xEntity::eNotify& n) override {
        if (n.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Overlap::ID);
        if (n.Code() != xEntity::NC_Overlap::ID || !heard) return;
        heard->push_back(static_cast<uint32_t>(eQuantImpl::current));
        heard->push_back(Owner()->Id().Value());
        heard->push_back(static_cast<xEntity::eNotifyEntity&>(n).Other()->Id().Value());
    }
    std::vector<uint32_t>* heard = nullptr;
};

TEST_F(CrowdWalkTraceTest, ADenseCrowdEndsWhereItEndedWhenRecorded) {
    ASSERT_NO_FATAL_FAILURE(SpawnCrowd());
    for (int q = 0; q < 150; ++q) Quant();
    for (xEntity::eEntity* walker : crowd) ASSERT_FALSE(walker->Deleted());
    float eastmost = 0.0f;
    const uint64_t placements = PlacementTrace(eastmost);
    const int separations = Separations();
    Game::AI::PathUseObstaclesCheck().Reset();
    // The crowd did walk and jostle.
    EXPECT_GT(eastmost, 24.0f);
    EXPECT_GT(separations, 0);
    EXPECT_EQ(separations, 3054);
    EXPECT_EQ(placements, 14224012671713926981ull);
}

// Every other walker listens for overlaps (the rest do not): the notices come in the recorded
// order, both sides of each meeting in turn, the walkers touching at the end are those recorded
// (in the order they met), and listening changes nobody's walk.
TEST_F(CrowdWalkTraceTest, TheCrowdsOverlapNoticesComeAsRecorded) {
    ASSERT_NO_FATAL_FAILURE(SpawnCrowd());
    std::vector<uint32_t> heard;
    for (size_t i = 0; i < crowd.size(); i += 2) {
        auto* ear = new OverlapEar;
        ear->heard = &heard;
        ASSERT_EQ(crowd[i]->ExtenderAdd(ear), ear);
    }
    for (int q = 0; q < 150; ++q) Quant();
    eTrace notices;
    for (uint32_t value : heard) notices.Add(value);
    eTrace touching;
    size_t pairs = 0;
    for (xEntity::eEntity* walker : crowd) {
        const xEntity::eVolumes* volumes = xEntity::Volumes(walker);
        ASSERT_NE(volumes, nullptr);
        touching.Add(static_cast<uint32_t>(walker->Id().Value()));
        for (const xEntity::eEntity* other : volumes->Touching()) touching.Add(static_cast<uint32_t>(other->Id().Value()));
        pairs += volumes->Touching().size();
    }
    float eastmost = 0.0f;
    const uint64_t placements = PlacementTrace(eastmost);
    const int separations = Separations();
    Game::AI::PathUseObstaclesCheck().Reset();
    EXPECT_EQ(placements, 14224012671713926981ull);
    EXPECT_EQ(separations, 3054);
    EXPECT_EQ(heard.size() / 3, 2365u);
    EXPECT_EQ(pairs, 354u);
    EXPECT_EQ(notices.hash, 9097112053498387536ull);
    EXPECT_EQ(touching.hash, 4191430662405936387ull);
}

}  // namespace
