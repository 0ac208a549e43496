#include "engine/ui/CameraControl.h"

#include "engine/render/Camera.h"
#include "engine/scene/Land.h"

namespace xSceneControl {

eCameraControl* current_cc = nullptr;
eCameraControl* default_cc = nullptr;

eCameraControl::~eCameraControl() {
    if (current_cc == this) current_cc = nullptr;
    if (default_cc == this) default_cc = nullptr;
}

bool ScreenToWorld(const Vec2& screen, Vec3& world) {
    Vec3 origin;
    Vec3 direction;
    xRender::cameraPerspective.Ray(screen.x, screen.y, origin, direction);
    // The land is flat: one plane at its height.
    const float ground = xScene::LandAltitude(origin.x, origin.y);
    if (direction.z >= 0.0f) return false;
    const float t = (ground - origin.z) / direction.z;
    if (t < 0.0f) return false;
    world = origin + direction * t;
    world.z = ground;
    return true;
}

Vec3 ScreenToWorld(const Vec2& screen) {
    Vec3 world;
    if (!ScreenToWorld(screen, world)) return xRender::cameraPerspective.Target();
    return world;
}

}  // namespace xSceneControl
