#pragma once
// The perspective camera, as far as picking on the ground needs it: an eye, a target, the
// world's up axis Z, a vertical field of view and the viewport (the screen's size). Ray() gives
// the line through a screen point (pixels from the top left corner). Later slices add the
// projection of points (Xform/UnXform), the frustum and the parallel camera.
#include "engine/geometry/Vec3.h"

namespace xRender {

class eCamera {
public:
    eCamera();

    // Eye and target; the eye must not stand right above the target's vertical (then the view
    // keeps the old orientation).
    void SetView(const Vec3& eye, const Vec3& target);
    const Vec3& Position() const { return m_eye; }
    const Vec3& Target() const { return m_target; }
    // Unit vectors of the view: forward, right, up.
    const Vec3& Forward() const { return m_forward; }
    const Vec3& Right() const { return m_right; }
    const Vec3& Up() const { return m_up; }

    // Vertical field of view in radians.
    float FieldOfView() const { return m_fov; }
    void SetFieldOfView(float radians) { m_fov = radians; }
    // Viewport in pixels; 0 means the screen's size.
    void SetViewport(int width, int height) { m_width = width; m_height = height; }
    int ViewportWidth() const;
    int ViewportHeight() const;

    // The ray through the screen point: origin (the eye) and unit direction.
    void Ray(float screenX, float screenY, Vec3& origin, Vec3& direction) const;

private:
    Vec3 m_eye;
    Vec3 m_target;
    Vec3 m_forward;
    Vec3 m_right;
    Vec3 m_up;
    float m_fov;
    int m_width = 0;
    int m_height = 0;
};

// The scene's perspective camera.
extern eCamera cameraPerspective;

}  // namespace xRender
