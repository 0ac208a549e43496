// The circle walk: a circle of radius r * sqrt(2) about where the entity stood, facing the way it
// goes, the velocity it answers, and switching off putting the entity back.
#include "Game/animation/CircleMove.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AnimationFixture.h"
#include "engine/core/Entry.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/entity/Notify.h"

namespace {

using Game::Animation::CircleMove;

// Runs a spawned entity quant by quant and compares its placement and velocity with the state all
// circle walks share. That state (the switch, centre and angle) is static, so it is reset before
// and after each test and nothing carries over. The walker is placed before the switch goes on,
// because switching on takes the centre from where it stands at that moment.
class CircleMoveTest : public AnimationTest::AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        CircleMove::ResetShared();
        Define("walker", R"({extenders {"circlemove"}})");
        walker = Spawn("walker");
        walker->SetPlacement(&start, nullptr);
        move = xEntity::Extender<CircleMove>(walker);
        ASSERT_NE(move, nullptr);
    }
    void TearDown() override {
        CircleMove::ResetShared();
        AnimationFixture::TearDown();
    }
    const Vec3 start{10.0f, 20.0f, 0.0f};
    xEntity::eEntity* walker = nullptr;
    CircleMove* move = nullptr;
};

TEST_F(CircleMoveTest, TheEntityGoesRoundTheCircleAndComesBackWhenSwitchedOff) {
    Quant(3);
    EXPECT_EQ(walker->Position(), start) << "off: nothing moves";

    ASSERT_TRUE(xDda::EditValue(*move, xDda::MakePath({"circle move", "do"}), xDda::eValue::Of(true)));
    EXPECT_TRUE(CircleMove::Shared().on);
    EXPECT_EQ(CircleMove::Shared().centre, start);
    for (int i = 0; i < 50; ++i) {
        Quant();
        const float dx = walker->Position().x - start.x;
        const float dy = walker->Position().y - start.y;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 5.0f * std::sqrt(2.0f), 1e-3f) << "radius 5 gives 5 sqrt 2";
    }
    // Each quant adds 0.016 to the angle, so 50 of them make 0.8.
    EXPECT_NEAR(CircleMove::Shared().angle, 50 * 0.016f, 1e-3f);
    // Facing where it went, and its velocity along that.
    const Vec3 before = walker->Position();
    Quant();
    Vec3 went = walker->Position() - before;
    went.Normalize();
    // Row 0 of the rotation is the forward axis, compared here with the step just taken.
    const Vec3 forward = walker->Matrix().rot.row[0];
    EXPECT_NEAR(forward.x, went.x, 1e-3f);
    EXPECT_NEAR(forward.y, went.y, 1e-3f);
    xEntity::NC_GetVelocity velocity;
    velocity.Send(walker);
    // The answer is the unit heading scaled by the quant's delta, not the distance covered.
    EXPECT_NEAR(velocity.Value.x, forward.x * eQuantImpl::delta, 1e-5f);

    ASSERT_TRUE(xDda::EditValue(*move, xDda::MakePath({"circle move", "do"}), xDda::eValue::Of(false)));
    // No quant runs before this check: the switch itself puts the position back, and later quants
    // must leave it there.
    EXPECT_EQ(walker->Position(), start);
    Quant(2);
    EXPECT_EQ(walker->Position(), start);
}

TEST_F(CircleMoveTest, TheEntityTestAsksForAnEffectWithoutRawId) {
    auto* entry = eEntry<bool (*)(xEntity::eEntity*)>::eDef::Get().Find(CircleMove::NAME);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->Factory()(walker)) << "a raw id, no \"fx\"";
    EXPECT_FALSE(entry->Factory()(nullptr));
}

}  // namespace
