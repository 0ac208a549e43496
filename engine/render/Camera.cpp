/*
 * Turns a wanted view into axes and projects points with them. The setters store origin, distance
 * and angles, and Take derives the eye and the three axes from them unless updates are held;
 * projections read only that derived view and the lens. A point goes through ToView, is scaled by
 * HalfSpan and ends in pixels, while UnXform and Ray run the same steps backwards. Xform,
 * XFormMatrix, Frustum and InView each spell out the same volume, so a change to one has to be
 * carried to the others.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace xRender {

namespace {

constexpr double HALF_PI = 1.5707963267948966;

eCamera MakeParallel() {
    eCamera camera(eCamera::eProjection::Parallel);
    // Looking up at the plane z = 0 from below, turned so that the screen's x runs along +x and
    // its y along +y: one world unit a pixel of the default screen.
    const float cx = static_cast<float>(eScreen::DEFAULT_WIDTH) * 0.5f;
    const float cy = static_cast<float>(eScreen::DEFAULT_HEIGHT) * 0.5f;
    // Set before SetView, which keeps the existing yaw for a vertical view. Yaw π/2 gives right =
    // (1, 0, 0); with forward = (0, 0, 1) the cross product makes up = (0, -1, 0), so screen y,
    // which runs against up, follows +y.
    camera.YawAngle(static_cast<float>(HALF_PI));
    camera.SetView(Vec3{cx, cy, -1000.0f}, Vec3{cx, cy, 0.0f});
    return camera;
}

Vec3 ToVec(double x, double y, double z) { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

// Callers pass sums of axes that are not of unit length; normalising makes the plane's distances
// world units.
xGeometry::ePlane PlaneThrough(const Vec3& normal, const Vec3& point) {
    const Vec3 n = normal.Normalized();
    return xGeometry::ePlane::Through(point, n);
}

}  // namespace

eCamera cameraPerspective;
// Built during static initialisation, when objects of other source files may not exist yet:
// MakeParallel takes its size from eScreen's constants and does not read `screen`.
eCamera cameraParallel = MakeParallel();

eCamera::eCamera(eProjection projection)
    : m_projection(projection), m_fov(static_cast<float>(M_PI / 4.0)), m_near(projection == eProjection::Parallel ? 1.0f : 5.0f),
      m_far(projection == eProjection::Parallel ? 2000.0f : 1000.0f) {
    // Gives the camera a complete view from the start: the distance is sqrt(20² + 30²), about
    // 36.06, the view angle about 0.98 radians and the yaw π/2.
    SetView(Vec3{0.0f, -20.0f, 30.0f}, Vec3::ZERO);
}

// --- the view -----------------------------------------------------------------------------------

void eCamera::SetView(const Vec3& eye, const Vec3& target, float, bool update) {
    const Vec3 forward = target - eye;
    const float length = forward.Length();
    // Written as a negated comparison so that NaN is refused too. Coinciding points have no
    // direction, and the old view stays whole.
    if (!(length > 0.0f) || !std::isfinite(length)) return;
    m_origin = target;
    m_distance = length;
    // Negated because an eye above its target looks down, which counts as a positive angle.
    // Rounding can push the ratio just past 1, where asin would give NaN, hence the clamp.
    m_viewAngle = static_cast<float>(std::asin(std::clamp(-static_cast<double>(forward.z) / length, -1.0, 1.0)));
    const double horizontal = std::hypot(static_cast<double>(forward.x), static_cast<double>(forward.y));
    // The threshold scales with the length, so near and distant cameras treat the same slope as
    // vertical. Below it atan2 would turn rounding noise into a heading.
    if (horizontal > 1e-6 * length) m_yaw = static_cast<float>(std::atan2(forward.y, forward.x));
    // Passing the eye makes Position() return exactly the point given, not one rebuilt from
    // rounded angles.
    if (update || !m_hold) Take(&eye);
}

void eCamera::Origin(const Vec3& origin) {
    m_origin = origin;
    if (!m_hold) Take();
}

void eCamera::Distance(float distance) {
    if (!std::isfinite(distance)) return;
    m_distance = std::max(distance, 0.001f);
    if (!m_hold) Take();
}

void eCamera::ViewAngle(float radians) {
    if (!std::isfinite(radians)) return;
    // Beyond straight down or up the view would tip over and appear upside down.
    m_viewAngle = static_cast<float>(std::clamp(static_cast<double>(radians), -HALF_PI, HALF_PI));
    if (!m_hold) Take();
}

void eCamera::YawAngle(float radians) {
    if (!std::isfinite(radians)) return;
    m_yaw = radians;
    if (!m_hold) Take();
}

void eCamera::DisableUpdate(bool hold) {
    m_hold = hold;
    if (!hold) Take();
}

void eCamera::Update() { Take(); }

// Rebuilds the derived view from the angles. With both angles 0, forward is (1, 0, 0), right is
// (0, -1, 0) and up is (0, 0, 1), the same as the members' initial values.
void eCamera::Take(const Vec3* eye) {
    const double ca = std::cos(static_cast<double>(m_viewAngle));
    const double sa = std::sin(static_cast<double>(m_viewAngle));
    const double cy = std::cos(static_cast<double>(m_yaw));
    const double sy = std::sin(static_cast<double>(m_yaw));
    m_forward = ToVec(ca * cy, ca * sy, -sa);
    // The screen's right axis lies on the ground, square to the heading; the yaw defines it also
    // for a view straight down or up.
    m_right = ToVec(sy, -cy, 0.0);
    // Right and forward are unit vectors at right angles, so their cross product needs no
    // normalising. Swapping the operands would turn the picture upside down.
    m_up = m_right.Cross(m_forward);
    m_eye = eye ? *eye : m_origin - m_forward * m_distance;
}

Matrix44 eCamera::ViewMatrix() const {
    Matrix44 m;
    const Vec3 axes[3] = {m_right, m_up, m_forward};
    for (int c = 0; c < 3; ++c) {
        m[0][c] = axes[c].x;
        m[1][c] = axes[c].y;
        m[2][c] = axes[c].z;
        // Moves the eye to the view's zero point: for the eye itself the rotated position and this
        // term cancel out.
        m[3][c] = -axes[c].Dot(m_eye);
        m[c][3] = 0.0f;
    }
    m[3][3] = 1.0f;
    return m;
}

// The axes are orthonormal, so the inverse rotation is the transpose and no general inversion is
// needed. The view's zero point (0, 0, 0, 1) picks the last row, the eye.
Matrix44 eCamera::InverseViewMatrix() const {
    Matrix44 m;
    const Vec3 rows[4] = {m_right, m_up, m_forward, m_eye};
    for (int r = 0; r < 4; ++r) {
        m[r][0] = rows[r].x;
        m[r][1] = rows[r].y;
        m[r][2] = rows[r].z;
        m[r][3] = r == 3 ? 1.0f : 0.0f;
    }
    return m;
}

// --- the lens -----------------------------------------------------------------------------------

void eCamera::SetFieldOfView(float radians) {
    // The limit lies just under π, where the tangent of the half angle in HalfSpan would run to
    // infinity. Other values leave the lens unchanged.
    if (std::isfinite(radians) && radians > 0.0f && radians < 3.1f) m_fov = radians;
}

float eCamera::ParallelHeight() const {
    return m_parallelHeight > 0.0f ? m_parallelHeight : static_cast<float>(ViewportHeight());
}

void eCamera::SetClipPlanes(float nearPlane, float farPlane) {
    // Projection divides by far - near, and the perspective matrix relies on near being above 0. A
    // bad pair is refused as a whole, so the two planes always match.
    if (!(nearPlane > 0.0f) || !(farPlane > nearPlane) || !std::isfinite(farPlane)) return;
    m_near = nearPlane;
    m_far = farPlane;
}

// The screen is asked at each call, so a camera without its own viewport follows a change of
// screen size.
int eCamera::ViewportWidth() const { return m_width > 0 ? m_width : screen.Width(); }
int eCamera::ViewportHeight() const { return m_height > 0 ? m_height : screen.Height(); }

// At 800 x 600 a 90 degree field of view gives a half height of tan(45°) = 1 and a half width of
// 1.333; a parallel camera with no height set gives 300 and 400.
void eCamera::HalfSpan(double& halfWidth, double& halfHeight) const {
    const double aspect = static_cast<double>(ViewportWidth()) / static_cast<double>(ViewportHeight());
    halfHeight = m_projection == eProjection::Perspective ? std::tan(static_cast<double>(m_fov) * 0.5)
                                                          : static_cast<double>(ParallelHeight()) * 0.5;
    halfWidth = halfHeight * aspect;
}

// --- projection ---------------------------------------------------------------------------------

void eCamera::ToView(const Vec3& p, double& x, double& y, double& z) const {
    // The eye is subtracted in double before the axes are applied, so points far from the world's
    // zero lose little precision.
    const double dx = static_cast<double>(p.x) - m_eye.x;
    const double dy = static_cast<double>(p.y) - m_eye.y;
    const double dz = static_cast<double>(p.z) - m_eye.z;
    x = dx * m_right.x + dy * m_right.y + dz * m_right.z;
    y = dx * m_up.x + dy * m_up.y + dz * m_up.z;
    z = dx * m_forward.x + dy * m_forward.y + dz * m_forward.z;
}

Vec3 eCamera::Xform(const Vec3& point) const {
    double x, y, z;
    ToView(point, x, y, z);
    double hw, hh;
    HalfSpan(hw, hh);
    const double n = m_near;
    const double f = m_far;
    double nx, ny, depth;
    if (m_projection == eProjection::Perspective) {
        // At the eye the point has no projection; keep the numbers finite.
        const double w = std::abs(z) < 1e-12 ? (z < 0.0 ? -1e-12 : 1e-12) : z;
        nx = x / (w * hw);
        ny = y / (w * hh);
        // Gives 0 at z = near and 1 at z = far, but not evenly: with planes at 5 and 1000, z = 10
        // already gives 5000 / 9950, about 0.503.
        depth = f * (w - n) / (w * (f - n));
    } else {
        nx = x / hw;
        ny = y / hh;
        depth = (z - n) / (f - n);
    }
    const double width = ViewportWidth();
    const double height = ViewportHeight();
    // Maps -1..1 to pixels. Y is flipped because view coordinates grow upwards and pixels
    // downwards: ny = 1 becomes row 0.
    return ToVec((nx + 1.0) * 0.5 * width, (1.0 - ny) * 0.5 * height, depth);
}

xGeometry::eBox3 eCamera::Xform(const xGeometry::eBox3& box) const {
    xGeometry::eBox3 result;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose min or max on x, y and z, so 0 to 7 visits each corner
        // once.
        const Vec3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y, (i & 4) ? box.max.z : box.min.z};
        const Vec3 p = Xform(corner);
        // The first corner replaces the default box, whose own values would otherwise count as a
        // point.
        if (i == 0) {
            result = {p, p};
        } else {
            result.Add(p);
        }
    }
    return result;
}

Vec3 eCamera::UnXform(const Vec3& projected) const {
    double hw, hh;
    HalfSpan(hw, hh);
    const double nx = 2.0 * projected.x / ViewportWidth() - 1.0;
    const double ny = 1.0 - 2.0 * projected.y / ViewportHeight();
    const double n = m_near;
    const double f = m_far;
    const double d = projected.z;
    double x, y, z;
    if (m_projection == eProjection::Perspective) {
        const double denominator = f - d * (f - n);
        // Solves Xform's depth formula for z: d = 0 gives near, d = 1 gives far. The denominator
        // reaches zero at d = f / (f - n), just past the far plane, where z would be infinite; a
        // very large finite value is used there.
        z = std::abs(denominator) < 1e-12 ? f * n / 1e-12 : f * n / denominator;
        x = nx * z * hw;
        y = ny * z * hh;
    } else {
        z = n + d * (f - n);
        x = nx * hw;
        y = ny * hh;
    }
    return ToVec(m_eye.x + x * m_right.x + y * m_up.x + z * m_forward.x, m_eye.y + x * m_right.y + y * m_up.y + z * m_forward.y,
                 m_eye.z + x * m_right.z + y * m_up.z + z * m_forward.z);
}

Matrix44 eCamera::XFormMatrix() const {
    double hw, hh;
    HalfSpan(hw, hh);
    const double width = ViewportWidth();
    const double height = ViewportHeight();
    const double n = m_near;
    const double f = m_far;
    // Projection of view coordinates (x, y, z, 1) for row vectors; the view matrix comes first.
    double p[4][4] = {};
    if (m_projection == eProjection::Perspective) {
        // X = (x / hw + z) w/2, Y = (z - y / hh) h/2, Z = f (z - n) / (f - n), W = z.
        p[0][0] = 0.5 * width / hw;
        p[2][0] = 0.5 * width;
        p[1][1] = -0.5 * height / hh;
        p[2][1] = 0.5 * height;
        p[2][2] = f / (f - n);
        p[3][2] = -f * n / (f - n);
        p[2][3] = 1.0;
    } else {
        // Here W is a constant 1, so the shift to the viewport's centre sits in the translation
        // row. The perspective case puts it in the z row, because it is divided by z later.
        p[0][0] = 0.5 * width / hw;
        p[3][0] = 0.5 * width;
        p[1][1] = -0.5 * height / hh;
        p[3][1] = 0.5 * height;
        p[2][2] = 1.0 / (f - n);
        p[3][2] = -n / (f - n);
        p[3][3] = 1.0;
    }
    const Matrix44 view = ViewMatrix();
    Matrix44 result;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Summed in double and narrowed once for each element, which keeps rounding from
            // piling up over four products.
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += static_cast<double>(view[i][k]) * p[k][j];
            result[i][j] = static_cast<float>(sum);
        }
    return result;
}

std::array<xGeometry::ePlane, 6> eCamera::Frustum() const {
    double hw, hh;
    HalfSpan(hw, hh);
    const float w = static_cast<float>(hw);
    const float h = static_cast<float>(hh);
    std::array<xGeometry::ePlane, 6> planes;
    if (m_projection == eProjection::Perspective) {
        // The side planes of a perspective view all meet at the eye. On the left edge x = -w z, so
        // x + w z is 0 there and positive further in, which points the normal inward.
        planes[0] = PlaneThrough(m_right + m_forward * w, m_eye);
        planes[1] = PlaneThrough(-m_right + m_forward * w, m_eye);
        planes[2] = PlaneThrough(-m_up + m_forward * h, m_eye);
        planes[3] = PlaneThrough(m_up + m_forward * h, m_eye);
    } else {
        // Parallel sides never meet, so each plane keeps an axis as its normal and is moved half a
        // span away from the eye.
        planes[0] = PlaneThrough(m_right, m_eye - m_right * w);
        planes[1] = PlaneThrough(-m_right, m_eye + m_right * w);
        planes[2] = PlaneThrough(-m_up, m_eye + m_up * h);
        planes[3] = PlaneThrough(m_up, m_eye - m_up * h);
    }
    planes[4] = PlaneThrough(-m_forward, m_eye + m_forward * m_far);
    planes[5] = PlaneThrough(m_forward, m_eye + m_forward * m_near);
    return planes;
}

bool eCamera::InView(const Vec3& point) const {
    double x, y, z;
    ToView(point, x, y, z);
    double hw, hh;
    HalfSpan(hw, hh);
    // A hair of tolerance: a point on a plane of the volume is inside.
    const double eps = 1e-5 * std::max(1.0, static_cast<double>(m_far));
    // The tolerance grows with the far plane: 0.01 units at a far distance of 1000, 0.02 at 2000.
    if (z < m_near - eps || z > m_far + eps) return false;
    // A perspective view widens in proportion to depth, so the half spans for depth 1 are
    // multiplied by z; a parallel view has the same width throughout.
    const double scale = m_projection == eProjection::Perspective ? z : 1.0;
    return std::abs(x) <= scale * hw + eps && std::abs(y) <= scale * hh + eps;
}

float eCamera::GetDepth(const Vec3& point) const {
    double x, y, z;
    ToView(point, x, y, z);
    // This is a length in world units, unlike the 0 to 1 depth that Xform returns.
    return static_cast<float>(z);
}

void eCamera::Ray(float screenX, float screenY, Vec3& origin, Vec3& direction) const {
    double hw, hh;
    HalfSpan(hw, hh);
    // Normalised device coordinates: x right, y up, both in [-1, 1] across the viewport.
    const double nx = 2.0 * screenX / ViewportWidth() - 1.0;
    const double ny = 1.0 - 2.0 * screenY / ViewportHeight();
    if (m_projection == eProjection::Perspective) {
        origin = m_eye;
        // The unnormalised vector ends on the plane at view depth 1, where HalfSpan measures. The
        // viewport's centre has nx = ny = 0 and gives the forward axis.
        direction = (m_forward + m_right * static_cast<float>(nx * hw) + m_up * static_cast<float>(ny * hh)).Normalized();
    } else {
        origin = m_eye + m_right * static_cast<float>(nx * hw) + m_up * static_cast<float>(ny * hh) + m_forward * m_near;
        direction = m_forward;
    }
}

// Tests against the view last taken in, so while updates are held newer camera settings do not
// count.
bool PointInCamera(const Vec3& point) { return cameraPerspective.InView(point); }

}  // namespace xRender
