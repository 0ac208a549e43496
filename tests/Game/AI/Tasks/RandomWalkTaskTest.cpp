// The random walk: which distances make it valid, the point it draws around where the unit stands
// (two synchronised draws, the distance held within the two), its answer through its walk, and its
// saved form.
#include "Game/AI/Tasks/RandomWalkTask.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Game/AI/AttackFixture.h"
#include "engine/core/Random.h"
#include "support/SdlRoundTrip.h"

namespace AttackTest {
namespace {

using namespace Game::AI;

class RandomWalkTaskTest : public AttackFixture {
protected:
    // The unit stands away from the origin, so a walk centred on zero instead of on the unit would
    // show.
    void SetUp() override {
        AttackFixture::SetUp();
        unit = Make("archer", "red", Vec3(10.0f, -4.0f, 0.0f));
        wander.Init(unit, nullptr, nullptr);
    }
    static std::string Saved(Task& task) {
        auto save = [](Task& t, xIo::xSdl::eWriter& w) { t.Save(w); };
        return TestSupport::SdlStoreText(task, save);
    }

    xEntity::eEntity* unit = nullptr;
    RandomWalkTask wander;
};

TEST_F(RandomWalkTaskTest, ItIsValidWithAGreatestDistanceAbove0NotBelowTheLeast) {
    // Three conditions must hold together: the least is not negative, the greatest is above zero,
    // and the least does not exceed the greatest. A least of zero and two equal distances are both
    // allowed.
    const struct {
        float least;
        float greatest;
        bool valid;
    } cases[] = {{20.0f, 10.0f, false}, {0.0f, 0.0f, false}, {-1.0f, 10.0f, false}, {5.0f, -1.0f, false},
                 {0.0f, 10.0f, true},   {10.0f, 10.0f, true}, {10.0f, 15.0f, true}};
    for (const auto& c : cases) {
        wander.SetDistances(c.least, c.greatest);
        EXPECT_EQ(wander.Validate(), c.valid) << c.least << " " << c.greatest;
    }
    wander.Reset();
    EXPECT_FALSE(wander.Validate()) << "a stop clears the distances";
}

TEST_F(RandomWalkTaskTest, EachStartDrawsAPointAroundTheUnitInTheSamplesDirectionWithinTheDistances) {
    const struct {
        uint32_t seed;
        float least;
        float greatest;
    } cases[] = {{1u, 10.0f, 15.0f}, {20261213u, 10.0f, 15.0f}, {77u, 0.0f, 8.0f}, {4242u, 14.0f, 15.0f}, {9u, 20.0f, 25.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        xRnd::synced.SetState(c.seed);
        // A copy taken after seeding and before the start: it yields the numbers the task is about
        // to draw without moving the shared generator, so the two counters can be compared
        // afterwards.
        xRnd::eGenerator draws = xRnd::synced;
        const float u = draws.Fraction();
        // Scales a draw to a full turn, 2 pi over 2 to the 24th: a draw of 8388608 gives half a
        // turn.
        const float angle = static_cast<float>(draws.Next()) * 6.2831855f / 16777216.0f;
        // With u = 0.5 and a greatest distance of 15 this gives 0.75 x 15 = 11.25, which stands.
        // With u = 0.8 it gives 5.4, which a least distance of 10 lifts to 10.
        const float sampled = (1.0f - u * u) * c.greatest;
        const float expected = std::fmax(c.least, std::fmin(sampled, c.greatest));

        wander.SetDistances(c.least, c.greatest);
        ASSERT_TRUE(wander.Validate());
        wander.Activate();
        EXPECT_EQ(xRnd::synced.Counter(), draws.Counter()) << "two draws";
        EXPECT_EQ(wander.Position(), Vec2(10.0f, -4.0f));
        ASSERT_EQ(wander.GetCurrentTask(), &wander.Walk());
        const Vec2 offset = wander.Walk().Target() - wander.Position();
        EXPECT_NEAR(offset.Length(), expected, 1e-4f);
        EXPECT_GE(offset.Length(), c.least - 1e-4f);
        EXPECT_LE(offset.Length(), c.greatest + 1e-4f);
        // The drawn angle runs from 0 to 2 pi, while atan2 answers between -pi and pi. Passing it
        // through sine and cosine brings it to the same range: 4.0 becomes about -2.28.
        EXPECT_NEAR(std::atan2(offset.y, offset.x), std::atan2(std::sin(angle), std::cos(angle)), 1e-4f);
        EXPECT_EQ(wander.Walk().Distance(), -1.0f);
        // Unlike a pursuit, this walk halts the unit at its end.
        EXPECT_TRUE(wander.Walk().IsStopping());
        EXPECT_EQ(Legs(unit).destination, wander.Walk().Target());
        // Stopping clears the distances, so each round has to set them again before it validates.
        wander.Deactivate();
        EXPECT_EQ(wander.GetCurrentTask(), nullptr);
    }
}

TEST_F(RandomWalkTaskTest, ItAnswersWhatItsWalkAnswersAndItsSavedFormHoldsOnlyWhatIsSet) {
    EXPECT_EQ(Saved(wander), "{base}\n") << "never started: no centre, no distances";
    wander.SetDistances(10.0f, 15.0f);
    EXPECT_EQ(Saved(wander), "{base}\n{mindistance 10.0}\n{maxdistance 15.0}\n");

    wander.Activate();
    EXPECT_EQ(wander.Update(), TASK_WORKING);
    const std::string walking = Saved(wander);
    EXPECT_NE(walking.find("{walktask\n"), std::string::npos) << walking;
    EXPECT_NE(walking.find("{position 10.0 -4.0}"), std::string::npos) << walking;
    RandomWalkTask loaded;
    // The loaded task needs its owner first, as the walk it restores belongs to that unit.
    loaded.Init(unit, nullptr, nullptr);
    auto save = [](Task& t, xIo::xSdl::eWriter& w) { t.Save(w); };
    auto load = [](Task& t, xIo::xSdl::eReader& r) { t.Load(r); };
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(wander), static_cast<Task&>(loaded), save, load));
    EXPECT_EQ(loaded.GetCurrentTask(), &loaded.Walk());
    EXPECT_TRUE(loaded.Walk().IsActive());

    // The task passes on the state of its walk: this value is answered as done, the next one as
    // failed.
    Legs(unit).state = 0x10;
    EXPECT_EQ(wander.Update(), TASK_DONE);
    Legs(unit).state = 0x20;
    EXPECT_EQ(wander.Update(), TASK_FAILED);
    wander.Deactivate();
    // Neither answer stopped the unit by itself; the single stop comes from Deactivate.
    EXPECT_EQ(Legs(unit).stops, 1) << "the walk stops the unit";
    EXPECT_EQ(Saved(wander), "{base}\n") << "a stop clears the centre and the distances";
}

}  // namespace
}  // namespace AttackTest
