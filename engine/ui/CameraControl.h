#pragma once
// Scene control, as far as the first slice needs it: the current and the default camera
// control (the game makes its own control current on init and clears the pointer on release),
// and the ground point under a screen point.
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"

namespace xSceneControl {

// A camera control; later slices give it scrolling, zooming, following and the rest.
class eCameraControl {
public:
    eCameraControl() = default;
    eCameraControl(const eCameraControl&) = delete;
    eCameraControl& operator=(const eCameraControl&) = delete;
    virtual ~eCameraControl();

    // Once per frame while it is current.
    virtual void Update() {}
};

// The control in charge, and the one to fall back to (both null at start). A control that is
// destroyed while one of them points at it leaves it null.
extern eCameraControl* current_cc;
extern eCameraControl* default_cc;

// The point of the land under a screen point (pixels from the top left) as the perspective
// camera sees it; false when the ray through it never meets the ground (it points at the sky).
bool ScreenToWorld(const Vec2& screen, Vec3& world);
// The same; the camera's target when the ray misses the ground.
Vec3 ScreenToWorld(const Vec2& screen);

}  // namespace xSceneControl
