/*
 * Steers the shared perspective camera by moving its origin, turning it and changing its distance.
 * A scroll or a followed entity is only stored when asked for, and UpdateCamera hands each frame
 * to one control, whose Update applies the follow, then the scroll or else the glide, then the
 * lift. Zoom, Rotate and the placing methods write to the camera at once. Pending scroll, glide
 * speed and the followed link belong to each control, while all controls share the camera. The
 * screen functions cast a ray from the same camera to find the ground under a pixel.
 */
#include "engine/ui/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/SetValue.h"
#include "engine/entity/Entity.h"
#include "engine/render/Camera.h"
#include "engine/scene/Land.h"
#include "engine/ui/InputEvents.h"

namespace xSceneControl {

eCameraControl* current_cc = nullptr;
eCameraControl* default_cc = nullptr;

namespace {

xRender::eCamera& Camera() { return xRender::cameraPerspective; }

void ViewChanged() { eEvent(xUi::EV_VIEW_CHANGED).Send(); }

}  // namespace

// --- auto-lifting ------------------------------------------------------------------------------

float eAutoLiftingVolume::Depth(const Vec3& origin, float radius) const {
    float height = xScene::LandAltitude(origin.x, origin.y);
    // The negated test also catches NaN. With a zero, negative or non-finite radius the height at
    // the centre is the whole answer.
    if (!(radius > 0.0f) || !std::isfinite(radius)) return height;
    for (int i = 0; i < SAMPLES; ++i) {
        // The samples stand 45 degrees apart: i = 2 gives pi / 2, a point one radius away along y.
        const double a = 2.0 * M_PI * i / SAMPLES;
        height = std::max(height, xScene::LandAltitude(origin.x + radius * static_cast<float>(std::cos(a)),
                                                        origin.y + radius * static_cast<float>(std::sin(a))));
    }
    return height;
}

// --- the glide ---------------------------------------------------------------------------------

void eCameraControl::eMoveIntegrator::Push(const Vec3& offset, float seconds) {
    // A frame of no length would divide by zero, so it leaves the former speed as it was.
    if (seconds > 0.0f) m_velocity = offset / seconds;
}

Vec3 eCameraControl::eMoveIntegrator::Glide(float seconds) {
    if (!(seconds > 0.0f)) return Vec3::ZERO;
    // The fade follows time, not the number of frames: 0.05 s multiplies the speed by about 0.707,
    // and two such frames halve it just as one of 0.1 s does.
    m_velocity *= static_cast<float>(std::pow(0.5, static_cast<double>(seconds) / HALF_LIFE));
    // Halving alone would never bring the speed to zero, so a slow enough glide is ended here.
    if (m_velocity.Length() < REST) {
        m_velocity = Vec3::ZERO;
        return Vec3::ZERO;
    }
    return m_velocity * seconds;
}

// --- the control -------------------------------------------------------------------------------

eCameraControl::~eCameraControl() {
    // One control may be both the current and the default, so the two pointers are tested
    // separately.
    if (current_cc == this) current_cc = nullptr;
    if (default_cc == this) default_cc = nullptr;
}

void eCameraControl::Update(bool, float seconds) {
    xRender::eCamera& camera = Camera();
    if (xEntity::eEntity* entity = m_follow.Get(); entity && !entity->Deleted()) {
        // The follow comes before the scroll, so an offset added below lasts for this frame and
        // the next one returns to the entity.
        camera.Origin(entity->Position());
    } else if (m_follow.Get()) {
        // The link still resolves but its entity is marked deleted: drop it and leave the origin
        // where it was.
        m_follow.Set(nullptr);
    }
    if (m_scrollX != 0 || m_scrollY != 0) {
        // The screen's axes on the ground: right, and down the screen (the heading reversed).
        const Vec3 right = Vec3{camera.Right().x, camera.Right().y, 0.0f}.Normalized();
        // The right axis turned a quarter clockwise: (1, 0) gives (0, -1).
        const Vec3 down = Vec3{right.y, -right.x, 0.0f};
        // The farther the camera, the faster the scroll: at distance 40 and 0.05 s the scale is
        // 0.002, so 100 pending units move the origin by 0.2.
        const float scale = camera.Distance() / 1000.0f * seconds;
        const Vec3 offset = (right * static_cast<float>(m_scrollX) + down * static_cast<float>(m_scrollY)) * scale;
        // The pending scroll is used up in one frame; steady movement needs a new Scroll before
        // each Update.
        m_scrollX = m_scrollY = 0;
        m_integrator.Push(offset, seconds);
        camera.Origin(camera.Origin() + offset);
    } else {
        const Vec3 glide = m_integrator.Glide(seconds);
        if (glide != Vec3::ZERO) camera.Origin(camera.Origin() + glide);
    }
    // The lift comes last so that it reads the ground under the place where this frame's moves
    // have put the origin.
    if (xSet::ValueOr<int>("cam_liftAuto", 0) != 0) ApplyAutolifting();
}

void eCameraControl::OnMapMotion(int mode, void*) {
    if (mode != 0) return;
    m_scrollX = m_scrollY = 0;
    m_integrator.Clear();
}

void eCameraControl::Follow(xEntity::eEntity* entity) { m_follow.Set(entity && !entity->Deleted() ? entity : nullptr); }

void eCameraControl::Scroll(float dx, float dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    // The clamp keeps the conversion within the range of int. The fraction is cut on each call:
    // 2.7 adds 2.
    m_scrollX += static_cast<int>(std::clamp(dx, -1e6f, 1e6f));
    m_scrollY += static_cast<int>(std::clamp(dy, -1e6f, 1e6f));
}

void eCameraControl::Zoom(float amount) {
    if (!std::isfinite(amount)) return;
    float distance = Camera().Distance() - amount;
    // With the default limits, distance 40 and amount 50 give -10, which becomes 10. std::clamp
    // needs the minimum setting not to be above the maximum.
    if (ClipMotion()) distance = std::clamp(distance, xSet::ValueOr<float>("cam_distanceMin", 10.0f), xSet::ValueOr<float>("cam_distanceMax", 60.0f));
    Camera().Distance(distance);
}

void eCameraControl::Rotate(float yaw, float tilt) {
    if (!std::isfinite(yaw) || !std::isfinite(tilt)) return;
    xRender::eCamera& camera = Camera();
    float angle = camera.ViewAngle() + tilt;
    if (ClipMotion()) angle = std::clamp(angle, xSet::ValueOr<float>("cam_viewAngleMin", 0.05f), xSet::ValueOr<float>("cam_viewAngleMax", 1.5f));
    camera.YawAngle(camera.YawAngle() + yaw);
    camera.ViewAngle(angle);
}

void eCameraControl::Move(const Vec3& position) {
    Camera().Origin(position);
    ViewChanged();
}

void eCameraControl::SetCameraPosition(const Vec3& position) {
    Camera().Origin(position);
    ViewChanged();
}

void eCameraControl::Position(const Vec3& position) { Camera().Origin(position); }

Vec3 eCameraControl::Position() const { return Camera().Origin(); }

void eCameraControl::ApplyAutolifting() {
    Vec3 origin = Camera().Origin();
    // Only z is replaced. Taking the highest sample keeps the origin from sinking below higher
    // ground at the sampled points.
    origin.z = m_lifting.Depth(origin, xSet::ValueOr<float>("cam_liftRadius", 5.0f));
    Camera().Origin(origin);
}

bool eCameraControl::ClipMotion() const { return xSet::ValueOr<bool>("cam_clip", true); }

void UpdateCamera(float seconds) {
    if (eCameraControl* control = current_cc ? current_cc : default_cc) control->Update(true, seconds);
}

// --- screen and world --------------------------------------------------------------------------

bool ScreenToWorld(const Vec2& screen, Vec3& world) {
    Vec3 origin;
    Vec3 direction;
    Camera().Ray(screen.x, screen.y, origin, direction);
    // The land is flat: one plane at its height.
    const float ground = xScene::LandAltitude(origin.x, origin.y);
    // A level or rising ray is turned away first, which also keeps the division below from having
    // a zero divisor.
    if (direction.z >= 0.0f) return false;
    // From height 30 over ground at 10, a direction z of -0.5 gives t = 40.
    const float t = (ground - origin.z) / direction.z;
    // A negative t means the ray starts below the ground; `world` is left unwritten, as in the
    // case above.
    if (t < 0.0f) return false;
    world = origin + direction * t;
    // Puts the point exactly on the plane, free of the rounding in the product.
    world.z = ground;
    return true;
}

Vec3 ScreenToWorld(const Vec2& screen) {
    Vec3 world;
    if (!ScreenToWorld(screen, world)) return Camera().Target();
    return world;
}

Vec3 ScreenToCamera(const Vec3& screen) {
    // The perspective camera's projected space is the screen's pixels with a depth.
    return screen;
}

}  // namespace xSceneControl
