// Camera maths: points projected and brought back, the matrix form of the projection, the view
// volume, the parallel camera, held updates.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using xRender::eCamera;

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct View {
    const char* name;
    eCamera::eProjection projection;
    Vec3 eye;
    Vec3 target;
};

const View kViews[] = {
    {"tilted strategy view", eCamera::eProjection::Perspective, {32, 0, 30}, {32, 30, 0}},
    {"straight down", eCamera::eProjection::Perspective, {10, 10, 50}, {10, 10, 0}},
    {"low and turned", eCamera::eProjection::Perspective, {-5, -5, 4}, {20, 12, 0}},
    {"parallel from above", eCamera::eProjection::Parallel, {0, 0, 100}, {0, 0, 0}},
    {"parallel tilted", eCamera::eProjection::Parallel, {10, -40, 40}, {10, 0, 0}},
};

const Vec3 kPoints[] = {{32, 30, 0}, {20, 25, 0}, {40, 45, 3}, {28, 12, 1.5f}, {36, 60, 0}, {10, 10, 0}, {-3, 4, 2}};

TEST(CameraTest, XformAndUnXformAreInverse) {
    for (const View& view : kViews) {
        eCamera camera(view.projection);
        camera.SetView(view.eye, view.target);
        for (const Vec3& point : kPoints) {
            SCOPED_TRACE(std::string(view.name));
            const Vec3 projected = camera.Xform(point);
            if (camera.GetDepth(point) <= camera.Near()) continue;  // behind the near plane: no projection
            ExpectNear(camera.UnXform(projected), point, 1e-4f);
            // The matrix form gives the same numbers.
            ExpectNear(camera.XFormMatrix().Xform(point), projected, 2e-3f);
        }
    }
}

TEST(CameraTest, ProjectedSpaceIsScreenPixelsWithADepth) {
    eCamera camera;
    camera.SetView({32, 0, 30}, {32, 30, 0});
    // The target lands in the middle of the screen.
    const Vec3 centre = camera.Xform({32, 30, 0});
    EXPECT_NEAR(centre.x, xRender::screen.Width() * 0.5f, 1e-3f);
    EXPECT_NEAR(centre.y, xRender::screen.Height() * 0.5f, 1e-3f);
    EXPECT_GT(centre.z, 0.0f);
    EXPECT_LT(centre.z, 1.0f);
    // Farther points lie deeper; right is right and farther up the ground is higher on the screen.
    EXPECT_GT(camera.Xform({32, 40, 0}).z, centre.z);
    EXPECT_GT(camera.Xform({35, 30, 0}).x, centre.x);
    EXPECT_LT(camera.Xform({32, 40, 0}).y, centre.y);
    // The near and far planes are depths 0 and 1.
    EXPECT_NEAR(camera.Xform(camera.Position() + camera.Forward() * camera.Near()).z, 0.0f, 1e-5f);
    EXPECT_NEAR(camera.Xform(camera.Position() + camera.Forward() * camera.Far()).z, 1.0f, 1e-5f);
    // The ray through a pixel passes through the point projected there.
    Vec3 origin, direction;
    camera.Ray(700, 200, origin, direction);
    const Vec3 on = camera.UnXform({700, 200, 0.9f});
    EXPECT_NEAR((on - origin).Normalized().Dot(direction), 1.0f, 1e-5f);
}

TEST(CameraTest, TheBoxFormHoldsEveryProjectedCorner) {
    eCamera camera;
    camera.SetView({32, 0, 30}, {32, 30, 0});
    const xGeometry::eBox3 box{{28, 29, 0}, {36, 35, 6}};
    const xGeometry::eBox3 projected = camera.Xform(box);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y, (i & 4) ? box.max.z : box.min.z};
        const Vec3 p = camera.Xform(corner);
        EXPECT_TRUE(projected.Contains(p));
    }
}

TEST(CameraTest, TheFrustumAgreesWithInViewAndOrdersByDepth) {
    eCamera camera;
    camera.SetView({32, 0, 30}, {32, 30, 0});
    const auto planes = camera.Frustum();
    const auto inside = [&](const Vec3& p) {
        for (const auto& plane : planes)
            if (plane.normal.Dot(p) < plane.offset - 1e-3f) return false;
        return true;
    };
    const Vec3 cases[] = {{32, 30, 0}, {32, 30, 40}, {32, -5, 30}, {500, 30, 0}, {32, 2000, 0}, {20, 20, 0}, {32, 1, 29.5f}};
    for (const Vec3& p : cases) EXPECT_EQ(camera.InView(p), inside(p)) << p.x << " " << p.y << " " << p.z;
    EXPECT_TRUE(camera.InView({32, 30, 0}));
    EXPECT_FALSE(camera.InView({32, -5, 30})) << "behind the eye";
    EXPECT_FALSE(camera.InView({500, 30, 0})) << "far off to the side";
    // The sixth plane measures depth: nearer points are closer to it.
    const auto& nearPlane = planes[5];
    const auto distance = [&](const Vec3& p) { return nearPlane.normal.Dot(p) - nearPlane.offset; };
    EXPECT_LT(distance({32, 20, 0}), distance({32, 40, 0}));
    EXPECT_LT(camera.GetDepth({32, 20, 0}), camera.GetDepth({32, 40, 0}));
    EXPECT_TRUE(xRender::PointInCamera(xRender::cameraPerspective.Target()));
}

TEST(CameraTest, TheParallelCameraMapsTheGroundOntoPixels) {
    const eCamera& parallel = xRender::cameraParallel;
    EXPECT_EQ(parallel.Projection(), eCamera::eProjection::Parallel);
    for (const Vec3& p : {Vec3{0, 0, 0}, Vec3{100, 50, 0}, Vec3{1023, 767, 0}}) {
        const Vec3 projected = parallel.Xform(p);
        EXPECT_NEAR(projected.x, p.x, 1e-3f);
        EXPECT_NEAR(projected.y, p.y, 1e-3f);
        ExpectNear(parallel.UnXform(projected), p, 1e-3f);
    }
    // A copy looking straight down at a point puts it in the middle (the minimap frames the map
    // so).
    eCamera copy = parallel;
    copy.SetView({32, 32, 80}, {32, 32, 0});
    EXPECT_NEAR(copy.Xform({32, 32, 0}).x, xRender::screen.Width() * 0.5f, 1e-3f);
}

TEST(CameraTest, DistanceAnglesAndHeldUpdates) {
    eCamera camera;
    camera.SetView({0, -30, 40}, {0, 0, 0});
    EXPECT_NEAR(camera.Distance(), 50.0f, 1e-4f);
    EXPECT_NEAR(camera.ViewAngle(), std::atan2(40.0f, 30.0f), 1e-5f);
    EXPECT_NEAR(camera.YawAngle(), static_cast<float>(M_PI / 2), 1e-5f);
    // Moving the origin carries the eye along.
    camera.Origin({10, 5, 0});
    ExpectNear(camera.Position(), {10, -25, 40}, 1e-4f);

    const Vec3 before = camera.Xform({12, 8, 0});
    camera.DisableUpdate(true);
    camera.Origin({20, 5, 0});
    camera.Distance(20.0f);
    EXPECT_EQ(camera.Xform({12, 8, 0}), before) << "held: the old view still projects";
    EXPECT_NEAR(camera.Origin().x, 20.0f, 1e-6f);
    camera.DisableUpdate(false);
    EXPECT_NE(camera.Xform({12, 8, 0}), before);
    ExpectNear(camera.Position(), Vec3{20, 5, 0} - camera.Forward() * 20.0f, 1e-4f);
    // Nonsense keeps what was there.
    camera.Distance(std::nanf(""));
    EXPECT_NEAR(camera.Distance(), 20.0f, 1e-6f);
}

}  // namespace
