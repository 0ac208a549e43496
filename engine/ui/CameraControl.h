#pragma once
// Camera controls: what steers the scene's perspective camera (xRender::cameraPerspective). The
// engine keeps the current control and a default one; the game makes its own control current on
// init and clears the pointer on release. The application calls the current control's Update
// (else the default one's) once per frame after the quant.
//
// The engine's control moves the camera's origin (the point it looks at):
// - Scroll(dx, dy) gathers a pending scroll offset (whole units); Update moves the origin along
//   the screen's axes on the ground (x right, y down the screen) by offset x distance / 1000 a
//   second, and the motion integrator keeps the camera gliding after the scroll stops (its speed
//   halves every tenth of a second; under 0.01 a second it stops);
// - Zoom(amount) brings the camera nearer by `amount` units, Rotate(yaw, tilt) turns it; with
//   ClipMotion ("cam_clip") on, the distance keeps to "cam_distanceMin".."cam_distanceMax" and the
//   view angle to "cam_viewAngleMin".."cam_viewAngleMax";
// - Move and SetCameraPosition place it (event 11021 after each); Position(v) places it without;
// - Follow(entity) keeps the origin on an entity until Follow(nullptr) or the entity goes;
// - ApplyAutolifting lifts the origin onto the ground under it: the height the auto-lifting volume
//   gives for the radius "cam_liftRadius"; Update does so every frame when "cam_liftAuto" is not 0;
// - MapMotion(mode, data) tells the control the map moved under it (OnMapMotion); mode 0 drops the
//   pending scroll and the glide.
// The mouse wheel zooms the current control (invert_mouse_wheel turns it round).
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"


namespace xSceneControl {

// The ground under a circle: its highest point, sampled at the centre and on the circle.
class eAutoLiftingVolume {
public:
    static constexpr int SAMPLES = 8;
    float Depth(const Vec3& origin, float radius) const;
};

class eCameraControl : public eEventable {
public:
    // The camera's glide: a speed in units a second that fades when nothing pushes it.
    class eMoveIntegrator {
    public:
        static constexpr float HALF_LIFE = 0.1f;
        static constexpr float REST = 0.01f;
        // A move of `offset` over `seconds` sets the speed.
        void Push(const Vec3& offset, float seconds);
        // The move of a frame without a push; the speed fades.
        Vec3 Glide(float seconds);
        void Clear() { m_velocity = Vec3::ZERO; }
        const Vec3& Velocity() const { return m_velocity; }

    private:
        Vec3 m_velocity;
    };

    static inline bool invert_mouse_wheel = false;

    eCameraControl() = default;
    eCameraControl(const eCameraControl&) = delete;
    eCameraControl& operator=(const eCameraControl&) = delete;
    ~eCameraControl() override;

    // Once per frame while it is in charge: `frameStep` says the step is the frame's (else the
    // quant's); seconds.
    virtual void Update(bool frameStep, float seconds);
    virtual void OnMapMotion(int mode, void* data);
    virtual void Follow(xEntity::eEntity* entity);
    virtual void RestoreUserView() {}

    void Scroll(float dx, float dy);
    void Zoom(float amount);
    void Rotate(float yaw, float tilt);
    void Move(const Vec3& position);
    void SetCameraPosition(const Vec3& position);
    void Position(const Vec3& position);
    Vec3 Position() const;
    void MapMotion(int mode, void* data) { OnMapMotion(mode, data); }
    void ApplyAutolifting();
    bool ClipMotion() const;

    xEntity::eEntity* Followed() const { return m_follow.Get(); }
    int PendingScrollX() const { return m_scrollX; }
    int PendingScrollY() const { return m_scrollY; }
    eMoveIntegrator& Integrator() { return m_integrator; }
    const eAutoLiftingVolume& AutoLifting() const { return m_lifting; }

private:
    eSoftLink<xEntity::eEntity> m_follow;
    int m_scrollX = 0;
    int m_scrollY = 0;
    eAutoLiftingVolume m_lifting;
    eMoveIntegrator m_integrator;
};

// The control in charge, and the one to fall back to (both null at start). A control that is
// destroyed while one of them points at it leaves it null.
extern eCameraControl* current_cc;
extern eCameraControl* default_cc;

// The current control's Update, else the default one's (the application, once per frame).
void UpdateCamera(float seconds);

// The point of the land under a screen point (pixels from the top left) as the perspective
// camera sees it; false when the ray through it never meets the ground (it points at the sky).
bool ScreenToWorld(const Vec2& screen, Vec3& world);
// The same; the camera's target when the ray misses the ground.
Vec3 ScreenToWorld(const Vec2& screen);
// A screen point (pixels, with a depth 0..1) in the perspective camera's projected space (where
// Xform puts world points, so screen rectangles and projected boxes compare): the same numbers, as
// that space is the screen's pixels with a depth.
Vec3 ScreenToCamera(const Vec3& screen);

}  // namespace xSceneControl
