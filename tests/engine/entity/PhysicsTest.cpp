// Physics-lite: a pillar falls over in a quarter turn and says "fallen"; a thrown body lands and
// rests; a push is divided by the body's mass, and a push held for the next step survives what is
// set on the body before it; nothing draws a random number.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Physics.h"
#include "engine/entity/EntityTestSupport.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace EntityTest;

// Steps a small world by a fixed quant and checks how simulated bodies move, come to rest and
// report it. A test spawns an entity, reaches its simulator through the extender lookup, starts it
// with SimulationTry or a push, and then advances the clock and the world together. The clock and
// the random generators are shared by all tests, so SetUp resets both; the random counters must
// still be zero at the end of each test.
class PhysicsTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        eQuantImpl::Reset();
        xRnd::Reset();
        Define("tree", "{physics {pillar}} {extenders {alpha}}");
        Define("barrel", "{physics {rigid} {damping 0.5 0.5} {gravity 10}}");
        Define("stone", "{}");
        Define("knight", "{physics {rigid} {mass 100} {gravity 10}}");
    }
    void TearDown() override {
        eQuantImpl::Reset();
        EntityFixture::TearDown();
    }
    // Runs the world until done holds and returns the number of steps taken, counted from 1, or -1
    // if it still fails after the given maximum. The clock advances before the world does, so each
    // step sees its new time. The condition is tested only after a step, so 0 is never returned.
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
    // At 16 ms a step, 0.5 s is 31.25 steps, so the quarter turn is first reached in step 32.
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
    // Quanta gives -1 if the barrel is still moving after 2000 steps, which is 32 s of game time,
    // so this stops the test before the resting place is read.
    ASSERT_GT(quanta, 0);
    // An exact comparison: the resting body must lie on the ground height itself, not merely close
    // to it.
    EXPECT_EQ(barrel->Position().z, 0.0f);
    EXPECT_GT(barrel->Position().x, 0.5f);
    EXPECT_EQ(xRnd::synced.Counter(), 0u);

    xEntity::eEntity* stone = Spawn("stone");
    EXPECT_FALSE(xEntity::xPhysics::SimulationTry(stone, 1, "FallDown")) << "no physics";
    EXPECT_FALSE(xEntity::xPhysics::ImpulsiveForce(stone, {}, {1, 0, 0}));
}

TEST_F(PhysicsTest, APushIsDividedByTheMassAndAHeldPushWaitsForTheNextStep) {
    const Vec3 high(0, 0, 5);
    xEntity::eEntity* knight = xEntity::eSpawn(xEntity::xRaw::eId("knight")).Position(high).World(world.get());
    auto* simulator = xEntity::Extender<xEntity::xPhysics::eSimulator>(knight);
    ASSERT_NE(simulator, nullptr);
    EXPECT_EQ(simulator->Body().mass, 100.0f);
    ASSERT_TRUE(xEntity::xPhysics::ImpulsiveForce(knight, high, {300, 0, 0}));
    // This push acts at once, without a step in between: 300 / 100 = 3.
    EXPECT_FLOAT_EQ(simulator->Body().velocity.x, 3.0f);
    // Ending the simulation here means that the held push below has to start it again, which the
    // Simulated check then shows.
    xEntity::xPhysics::SimulationEnd(knight);

    // The thrower zeroes the body right after the push, as a knocked-back unit's launch does.
    simulator->Body().velocity = Vec3();
    // The push points up but acts one unit to the side of the body's position, so it must give
    // both a lift and a spin.
    ASSERT_TRUE(xEntity::xPhysics::ImpulseAtNextStep(knight, high - Vec3(1, 0, 0), {0, 0, 400}));
    // Had the push been written into the velocities already, these two lines would erase it. It
    // has to be kept apart from them until the step.
    simulator->Body().velocity = Vec3();
    simulator->Body().angularVelocity = Vec3();
    EXPECT_TRUE(simulator->Simulated());
    EXPECT_TRUE(simulator->Body().thrown);
    EXPECT_EQ(simulator->Body().velocity.z, 0.0f) << "not yet";

    // Saved while held, the push is still given after a load.
    xEntity::eEntity* copy = xEntity::eSpawn(xEntity::xRaw::eId("knight")).Position(high).World(world.get());
    auto* loaded = xEntity::Extender<xEntity::xPhysics::eSimulator>(copy);
    std::string text;
    auto store = [](xEntity::xPhysics::eSimulator& s, xIo::xSdl::eWriter& w) { s.Store(w, nullptr); };
    auto load = [](xEntity::xPhysics::eSimulator& s, xIo::xSdl::eReader& r) {
        r.Walk([&](xIo::xSdl::eReaderIterator& it) { s.LoadIt(it); });
    };
    // The loaded simulator belongs to a second knight that was never pushed, so any movement it
    // shows in the step below can only come from the stored text.
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(*simulator, *loaded, store, load, &text));
    EXPECT_NE(text.find("held_force"), std::string::npos) << text;

    eQuantImpl::Advance(16);
    world->Quant();
    for (auto* body : {simulator, loaded}) {
        // The push gives 400 / 100 = 4 upwards, and gravity takes 10 * 0.016 = 0.16 in the same
        // step, which leaves 3.84.
        EXPECT_NEAR(body->Body().velocity.z, 4.0f - 10.0f * 0.016f, 1e-4f);
        EXPECT_NEAR(body->Body().angularVelocity.y, 4.0f, 1e-4f) << "(-1, 0, 0) x (0, 0, 400) / 100";
        // The flag must drop once the push is given, as a push still marked as held would be due
        // again.
        EXPECT_FALSE(body->Body().impulseHeld);
    }
    EXPECT_EQ(xRnd::synced.Counter(), 0u);
}

}  // namespace
