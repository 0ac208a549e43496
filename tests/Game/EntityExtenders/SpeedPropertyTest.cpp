// The speed property: factors applied and removed on an entity's own property, the snap to 1, and
// the shared default that stands for entities without one.
#include "Game/EntityExtenders/SpeedProperty.h"

#include <gtest/gtest.h>

#include "Game/AI/RegisterAI.h"
#include "Game/EntityExtenders/WorldModelFixture.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::SpeedProperty;

// Two definitions carry the checks: "runner" owns a speed property, while "rock" has none and so
// stands for entities served by the shared default.
class SpeedPropertyTest : public WorldModelTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Game::RegisterAI();
        Define("runner", R"({properties {"speed_property"}})");
        Define("rock", "{radius 1.0}");
    }
};

TEST_F(SpeedPropertyTest, FactorsMultiplyAndComeBackToExactlyOne) {
    xEntity::eEntity* runner = Spawn("runner");
    SpeedProperty* own = SpeedProperty::Find(runner);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->speedFactor, 1.0f);
    Game::ApplySpeedFactor(1.25f, runner);
    Game::ApplySpeedFactor(0.5f, runner);
    // The factors multiply into one number: 1 × 1.25 × 0.5 = 0.625.
    EXPECT_EQ(own->speedFactor, 0.625f);
    Game::RemoveSpeedFactor(0.5f, runner);
    // Removing divides: 0.625 / 0.5 is 1.25 again, and 1.25 / 1.26 is about 0.992. The mismatched
    // factor is deliberate, since an exact one would reach 1 without the snap.
    Game::RemoveSpeedFactor(1.26f, runner);
    EXPECT_EQ(own->speedFactor, 1.0f) << "1.25 / 1.26 lies within 0.01 of 1";
    EXPECT_FALSE(own->moving);
    EXPECT_EQ(own->animationRate, 0.0f);

    xEntity::eEntity* rock = Spawn("rock");
    EXPECT_EQ(SpeedProperty::Find(rock), nullptr);
    // Both calls must be ignored: neither the rock nor a null entity has a property of its own to
    // write to.
    Game::ApplySpeedFactor(2.0f, rock);
    Game::ApplySpeedFactor(2.0f, nullptr);
    EXPECT_EQ(SpeedProperty::SharedDefault().speedFactor, 1.0f) << "the shared default never changes";
}

// The saved forms: the property against its defaults, the once-only factor record in full.
TEST_F(SpeedPropertyTest, TheSavedFormsStoreLoadAndStoreTheSame) {
    SpeedProperty moved;
    moved.moving = true;
    moved.speedFactor = 0.5f;
    moved.animationRate = 3.0f;
    SpeedProperty loaded;
    // The null prototype makes the property store itself against its built-in defaults.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        moved, loaded, [](SpeedProperty& p, xIo::xSdl::eWriter& w) { p.Store(w, nullptr); },
        [](SpeedProperty& p, xIo::xSdl::eReader& r) { p.Load(r); }));
    EXPECT_TRUE(loaded.moving);
    EXPECT_EQ(loaded.speedFactor, 0.5f);
    EXPECT_EQ(loaded.animationRate, 0.0f) << "not saved";

    xEntity::eEntity* runner = Spawn("runner");
    Game::SpeedFactor pace(0.75f);
    pace.Apply(runner);
    Game::SpeedFactor back;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(pace, back));
    // A loaded record comes back unlocked but still knows its factor, so Remove can undo what
    // another record applied: 0.75 / 0.75 = 1.
    EXPECT_FALSE(back.IsLocked());
    EXPECT_EQ(back.Factor(), 0.75f);
    back.Remove(runner);
    EXPECT_EQ(SpeedProperty::Find(runner)->speedFactor, 1.0f) << "the loaded record removes what was applied";
}

}  // namespace
