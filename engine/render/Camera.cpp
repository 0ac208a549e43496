#include "engine/render/Camera.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace xRender {

eCamera cameraPerspective;

eCamera::eCamera() : m_fov(static_cast<float>(M_PI / 4.0)) {
    SetView(Vec3{0.0f, -20.0f, 30.0f}, Vec3::ZERO);
}

void eCamera::SetView(const Vec3& eye, const Vec3& target) {
    const Vec3 forward = target - eye;
    const Vec3 right = forward.Cross(Vec3::K);
    if (forward.Length() <= 0.0f || right.Length() <= 1e-6f * forward.Length()) return;
    m_eye = eye;
    m_target = target;
    m_forward = forward.Normalized();
    m_right = right.Normalized();
    m_up = m_right.Cross(m_forward);
}

int eCamera::ViewportWidth() const { return m_width > 0 ? m_width : screen.Width(); }
int eCamera::ViewportHeight() const { return m_height > 0 ? m_height : screen.Height(); }

void eCamera::Ray(float screenX, float screenY, Vec3& origin, Vec3& direction) const {
    const float width = static_cast<float>(ViewportWidth());
    const float height = static_cast<float>(ViewportHeight());
    // Normalised device coordinates: x right, y up, both in [-1, 1] across the viewport.
    const float nx = 2.0f * screenX / width - 1.0f;
    const float ny = 1.0f - 2.0f * screenY / height;
    const float h = std::tan(m_fov * 0.5f);
    const float w = h * width / height;
    origin = m_eye;
    direction = (m_forward + m_right * (nx * w) + m_up * (ny * h)).Normalized();
}

}  // namespace xRender
