/*
 * Unprojects the screen point at depths 0 and 1 and cuts the ray between them with the level
 * plane.
 */
#include "Game/CameraControl/ScreenToGround.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace Game {

Vec3 ScreenToGround(const Vec2& normalised, float height) {
    const xRender::eCamera& camera = xRender::cameraPerspective;
    const float x = normalised.x * static_cast<float>(camera.ViewportWidth());
    const float y = normalised.y * static_cast<float>(camera.ViewportHeight());
    const Vec3 nearPoint = camera.UnXform(Vec3(x, y, 0.0f));
    const Vec3 farPoint = camera.UnXform(Vec3(x, y, 1.0f));
    const Vec3 ray = farPoint - nearPoint;
    // A level ray would divide by almost zero. From z 50 with ray.z -100, height 0 gives 0.5; a
    // negative result lies behind the near point.
    if (std::fabs(ray.z) > 1e-6f) {
        const float along = (height - nearPoint.z) / ray.z;
        if (along >= 0.0f) return nearPoint + ray * along;
    }
    return farPoint;
}

}  // namespace Game
