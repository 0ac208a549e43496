#pragma once
// The engine's cameras, with real projection maths: picking, the flag overlay, the camera
// controls and the minimap framing are game logic built on it.
//
// A camera turns around its origin (the point it looks at): the eye stands `Distance` away from
// it, raised by `ViewAngle` above the ground plane (radians; π/2 looks straight down) and turned
// by `YawAngle` (the heading of the view on the ground, counter-clockwise from +x). The world's
// up axis is Z. SetView sets the same from an eye and a target.
//
// Projected space (Xform, UnXform, XFormMatrix): x and y in pixels of the viewport from its top
// left corner (x right, y down), and a depth from 0 on the near plane to 1 on the far plane. A
// perspective camera divides by the distance along the view (the depth is the usual projective
// one, f (z - n) / (z (f - n))); a parallel camera does not (its depth is linear), and shows
// `ParallelHeight` world units over the viewport's height. The perspective camera
// (`cameraPerspective`) shows the scene; the parallel one (`cameraParallel`) is the interface's:
// by default it maps the world plane z = 0 onto the screen one unit a pixel, y down.
//
// Holding updates (DisableUpdate(true)) keeps the view that projections use while the origin,
// distance and angles change; allowing them again (or Update()) takes the new view in at once.
#include <array>

#include "engine/geometry/Box3.h"
#include "engine/geometry/Line.h"
#include "engine/geometry/Matrix44.h"
#include "engine/geometry/Vec3.h"

namespace xRender {

class eCamera {
public:
    enum class eProjection { Perspective, Parallel };

    explicit eCamera(eProjection projection = eProjection::Perspective);

    eProjection Projection() const { return m_projection; }

    // --- the view ----------------------------------------------------------------------------
    // Looks from the eye at the target. A view straight down (or up) keeps the yaw it had, so
    // the screen's axes stay defined. The roll is kept at 0. With `update` the view is taken in
    // even while updates are held.
    void SetView(const Vec3& eye, const Vec3& target, float roll = 0.0f, bool update = true);
    // The eye.
    const Vec3& Position() const { return m_eye; }
    // The point the camera looks at and moves with.
    const Vec3& Origin() const { return m_origin; }
    const Vec3& Target() const { return m_origin; }
    // Moves the camera: the eye keeps its place relative to the origin.
    void Origin(const Vec3& origin);
    float Distance() const { return m_distance; }
    // A distance below 0.001 is taken as 0.001.
    void Distance(float distance);
    float ViewAngle() const { return m_viewAngle; }
    void ViewAngle(float radians);
    float YawAngle() const { return m_yaw; }
    void YawAngle(float radians);

    // Unit vectors of the view taken in: forward, right, up.
    const Vec3& Forward() const { return m_forward; }
    const Vec3& Right() const { return m_right; }
    const Vec3& Up() const { return m_up; }
    // World to view (rows: the view's right, up, forward axes as columns, then the eye), and its
    // inverse (whose rows are the right, up and forward axes and the eye).
    Matrix44 ViewMatrix() const;
    Matrix44 InverseViewMatrix() const;

    // Holds (true) or allows (false) updates of the view; allowing takes the new view in.
    void DisableUpdate(bool hold);
    bool UpdateDisabled() const { return m_hold; }
    // Takes the current origin, distance and angles in once, held or not.
    void Update();

    // --- the lens ----------------------------------------------------------------------------
    // Vertical field of view in radians (perspective).
    float FieldOfView() const { return m_fov; }
    void SetFieldOfView(float radians);
    // World units shown over the viewport's height (parallel); 0 means the viewport's height.
    float ParallelHeight() const;
    void SetParallelHeight(float units) { m_parallelHeight = units; }
    // The near and far planes along the view (0 < near < far).
    float Near() const { return m_near; }
    float Far() const { return m_far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    // Viewport in pixels; 0 means the screen's size.
    void SetViewport(int width, int height) { m_width = width; m_height = height; }
    int ViewportWidth() const;
    int ViewportHeight() const;
    // Kept for the game (the minimap framing sets them); they do not limit the view.
    float MaxHeight() const { return m_maxHeight; }
    void MaxHeight(float height) { m_maxHeight = height; }
    float MinHeight() const { return m_minHeight; }
    void MinHeight(float height) { m_minHeight = height; }

    // --- projection --------------------------------------------------------------------------
    // World point to projected space (see above). A point at or behind the eye of a perspective
    // camera has no projection: its x and y are then those of the point mirrored through the eye.
    Vec3 Xform(const Vec3& point) const;
    // The box around the projected corners of a world box.
    xGeometry::eBox3 Xform(const xGeometry::eBox3& box) const;
    // Projected point (x, y, depth) back to the world.
    Vec3 UnXform(const Vec3& projected) const;
    // The matrix of Xform for row vectors (Matrix44::Xform applies it, dividing by w).
    Matrix44 XFormMatrix() const;
    // The six planes of the view volume, normals inward: 0 left, 1 right, 2 top, 3 bottom,
    // 4 far, 5 near. A point is inside a plane when normal . p >= offset; the near plane's
    // signed distance orders points by depth.
    std::array<xGeometry::ePlane, 6> Frustum() const;
    // Inside all six planes.
    bool InView(const Vec3& point) const;
    // The distance of a point along the view from the eye (negative behind it).
    float GetDepth(const Vec3& point) const;

    // The ray through a screen point (pixels from the top left): origin and unit direction. A
    // parallel camera's rays start on the near plane and all run forward.
    void Ray(float screenX, float screenY, Vec3& origin, Vec3& direction) const;

private:
    // Takes the wanted view in; the eye given exactly when SetView named it.
    void Take(const Vec3* eye = nullptr);
    // View coordinates (right, up, forward) of a world point, in doubles.
    void ToView(const Vec3& p, double& x, double& y, double& z) const;
    // Half the view's width and height at view depth 1 (perspective) or in world units (parallel).
    void HalfSpan(double& halfWidth, double& halfHeight) const;

    eProjection m_projection;
    // Wanted view.
    Vec3 m_origin;
    float m_distance = 1.0f;
    float m_viewAngle = 0.0f;
    float m_yaw = 0.0f;
    bool m_hold = false;
    // View taken in.
    Vec3 m_eye;
    Vec3 m_forward{1.0f, 0.0f, 0.0f};
    Vec3 m_right{0.0f, -1.0f, 0.0f};
    Vec3 m_up{0.0f, 0.0f, 1.0f};
    // Lens.
    float m_fov;
    float m_parallelHeight = 0.0f;
    float m_near;
    float m_far;
    int m_width = 0;
    int m_height = 0;
    float m_maxHeight = 1000.0f;
    float m_minHeight = 0.0f;
};

// The scene's perspective camera and the interface's parallel camera.
extern eCamera cameraPerspective;
extern eCamera cameraParallel;

// Whether the perspective camera sees the point.
bool PointInCamera(const Vec3& point);

}  // namespace xRender
