// The ground point under a point of the screen: the centre of a camera looking down at the origin
// sees the origin at any height below the eye, and a ray that never meets the plane gives its far
// point.
#include "Game/CameraControl/ScreenToGround.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"

namespace {

class ScreenToGroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = xRender::cameraPerspective;
        xRender::cameraPerspective.SetViewport(1024, 768);
    }
    void TearDown() override { xRender::cameraPerspective = saved; }
    xRender::eCamera saved;
};

TEST_F(ScreenToGroundTest, TheCentreOfAViewDownFindsThePointBelowAndARayAwayItsFarPoint) {
    xRender::eCamera& camera = xRender::cameraPerspective;
    camera.SetView(Vec3(10.0f, 20.0f, 50.0f), Vec3(10.0f, 20.0f, 0.0f));
    for (float height : {0.0f, 5.0f}) {
        const Vec3 ground = Game::ScreenToGround(Vec2(0.5f, 0.5f), height);
        EXPECT_NEAR(ground.x, 10.0f, 1e-2f) << height;
        EXPECT_NEAR(ground.y, 20.0f, 1e-2f) << height;
        EXPECT_NEAR(ground.z, height, 1e-3f) << height;
    }
    const Vec3 above = Game::ScreenToGround(Vec2(0.5f, 0.5f), 80.0f);
    const Vec3 far = camera.UnXform(Vec3(512.0f, 384.0f, 1.0f));
    EXPECT_NEAR((above - far).Length(), 0.0f, 1e-3f) << "the plane lies behind the eye";
}

}  // namespace
