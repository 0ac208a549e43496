// Physics-lite: a pillar falls over in a quarter turn and says "fallen"; a thrown body lands and
// rests; nothing draws a random number.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Physics.h"
#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;

class PhysicsTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        eQuantImpl::Reset();
        xRnd::Reset();
        Define("tree", "{physics {pillar}} {extenders {alpha}}");
        Define("barrel", "{physics {rigid} {damping 0.5 0.5} {gravity 10}}");
        Define("stone", "{}");
    }
    void TearDown() override {
        eQuantImpl::Reset();
        EntityFixture::TearDown();
    }
    int Quanta(int most, const std::function<bool()>& done) {
        for (int i = 1; i <= most; ++i) {
            eQuantImpl::Advance(16);
            world->Quant();
            if (done()) return i;
        }
        return -1;
    }
};

TEST_F(PhysicsTest, APillarFallsOverAndSaysSo) {
    xEntity::eEntity* tree = Spawn("tree");
    bool fallen = false;
    Alpha* alpha = xEntity::Extender<Alpha>(tree);
    alpha->NotifyScript(eNamedId("fallen"));
    alpha->onNotifyScript = [&](Alpha&, const xEntity::eNotifyScript& n) { fallen = n.Name() == eNamedId("fallen"); };
    auto* pillar = dynamic_cast<xEntity::xPhysics::ePillarSimulator*>(xEntity::Extender<xEntity::xPhysics::eSimulator>(tree));
    ASSERT_NE(pillar, nullptr);
    pillar->Flags() |= 8;
    pillar->Body().angularVelocity = Vec3(0, 3.14159265f, 0);  // tips the top along +x in half a second
    ASSERT_TRUE(xEntity::xPhysics::SimulationTry(tree, 1, "FallDown"));
    EXPECT_FALSE(xEntity::xPhysics::SimulationTry(tree, 1, "FallDown")) << "already falling";
    const int quanta = Quanta(100, [&] { return fallen; });
    EXPECT_EQ(quanta, 32) << "a quarter turn at pi per second: 0.5 s";
    EXPECT_FALSE(pillar->Simulated());
    // The trunk's up row now points along +x.
    EXPECT_NEAR(tree->Matrix().rot.row[2].x, 1.0f, 1e-4f);
    EXPECT_NEAR(tree->Matrix().rot.row[2].z, 0.0f, 1e-4f);
    EXPECT_EQ(xRnd::synced.Counter(), 0u);
    EXPECT_EQ(xRnd::std.Counter(), 0u);
}

TEST_F(PhysicsTest, AThrownBodyLandsAndRests) {
    const Vec3 high(0, 0, 5);
    xEntity::eEntity* barrel = xEntity::eSpawn(xEntity::xRaw::eId("barrel")).Position(high).World(world.get());
    auto* simulator = xEntity::Extender<xEntity::xPhysics::eSimulator>(barrel);
    ASSERT_TRUE(xEntity::xPhysics::ImpulsiveForce(barrel, high + Vec3(0, 0, 1), {2, 0, 0}));
    EXPECT_TRUE(simulator->Body().thrown);
    const int quanta = Quanta(2000, [&] { return !simulator->Simulated(); });
    ASSERT_GT(quanta, 0);
    EXPECT_EQ(barrel->Position().z, 0.0f);
    EXPECT_GT(barrel->Position().x, 0.5f);
    EXPECT_EQ(xRnd::synced.Counter(), 0u);

    xEntity::eEntity* stone = Spawn("stone");
    EXPECT_FALSE(xEntity::xPhysics::SimulationTry(stone, 1, "FallDown")) << "no physics";
    EXPECT_FALSE(xEntity::xPhysics::ImpulsiveForce(stone, {}, {1, 0, 0}));
}

}  // namespace
