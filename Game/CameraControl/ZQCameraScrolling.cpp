// The strategy camera's scrolling: keys held with a delay and an acceleration, the mouse at the
// window's edge, the ground dragged with both buttons, and the game pad.
#include <algorithm>
#include <cmath>

#include "Game/CameraControl/CameraEvents.h"
#include "Game/CameraControl/CameraKeys.h"
#include "Game/CameraControl/CameraTunables.h"
#include "Game/CameraControl/ZQCameraControl.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Land.h"
#include "engine/ui/Hid.h"
#include "engine/ui/Input.h"

namespace Game {

namespace {

constexpr float SCROLL_EPS = 0.00001f;

// The ground point grabbed when the drag began. It stays fixed for the whole drag and means
// something only while g_dragging is true; both are file-level state, shared by every
// ZQCameraControl.
Vec3 g_dragAnchor;
bool g_dragging = false;

// The point of the plane z = height under a screen point, as the perspective camera sees it; none
// when the ray runs (nearly) level.
bool GroundUnderScreenPoint(const Vec2& screen, float height, Vec3& out) {
    const xRender::eCamera& camera = xRender::cameraPerspective;
    // Unprojecting the same screen point at depths 0 and 1 gives two points of the view ray.
    const Vec3 from = camera.UnXform({screen.x, screen.y, 0.0f});
    const Vec3 direction = camera.UnXform({screen.x, screen.y, 1.0f}) - from;
    if (std::fabs(direction.z) < SCROLL_EPS) return false;
    // Scales the ray until its z reaches the plane: from.z = 50, direction.z = -100 and height = 0
    // give the factor 0.5. The check above keeps the divisor away from zero.
    out = from + direction * ((height - from.z) / direction.z);
    return true;
}

}  // namespace

// Moves with the speed left by the previous call and updates speed and timer only at the end. A
// first press after a release therefore moves by zero, yet it already stops following and sends
// the moved event.
void ZQCameraControl::KeyboardScroll(const xHid::eKeyboard* keyboard, float step) {
    const bool wasd = Camera::EnableWASD() && Ui::IsMainGameWindowOnTop();
    const bool arrows = Camera::EnableArrows();
    xRender::eCamera& camera = xRender::cameraPerspective;
    // Paired with DisableUpdate(false) below, so that all moves of this call fall between the two;
    // an early return in between would leave updates disabled.
    camera.DisableUpdate(true);
    const Vec3 right = camera.Right();
    // Forward on the ground: the engine's right-handed frame turns right into forward about +z.
    Vec3 forward = Vec3{0.0f, 0.0f, 1.0f}.Cross(right);
    // A right axis parallel to z gives a zero cross product, which cannot be normalized.
    if (forward.SqrLength() == 0.0f)
        forward = {0.0f, 0.0f, 1.0f};
    else
        forward.Normalize();
    // A null keyboard counts as no key held, so the pad can still scroll.
    auto down = [keyboard](int scan) { return keyboard && keyboard->Down(scan); };
    bool movedForward = false;
    bool movedSide = false;
    auto move = [&](const Vec3& by) {
        SetCameraPosition(Position() + by * (m_keybSpeed * step));
        StopFollowing();
    };
    if ((keyboard && ((arrows && down(CameraKeys::UP)) || (wasd && down(CameraKeys::W)))) || m_padForward < 0.0f) {
        move(forward);
        movedForward = true;
    }
    // Deliberately no else: opposite inputs cancel out in position but still count as movement, so
    // the speed keeps building.
    if ((arrows && down(CameraKeys::DOWN)) || (wasd && down(CameraKeys::S)) || m_padForward > 0.0f) {
        move(-forward);
        movedForward = true;
    }
    auto side = [&](const Vec3& by) {
        move(by);
        movedSide = true;
        eEvent(Camera::EV_CAMERA_MOVED).Send();
        ApplyAutolifting();
    };
    if ((arrows && down(CameraKeys::LEFT)) || (wasd && down(CameraKeys::A)) || m_padSide < 0.0f) side(-right);
    if ((arrows && down(CameraKeys::RIGHT)) || (wasd && down(CameraKeys::D)) || m_padSide > 0.0f) side(right);
    // A sideways move has already sent the event and applied the lifting, so a diagonal scroll
    // does not do it again for its forward part.
    if (movedForward && !movedSide) {
        eEvent(Camera::EV_CAMERA_MOVED).Send();
        ApplyAutolifting();
    }
    camera.DisableUpdate(false);
    // The timer must fill before the speed grows. With a delay of 0.5 and a step of 0.25, two
    // calls fill the timer, the third raises the speed and the fourth is the first to move the
    // camera. Releasing everything starts this over.
    if (!movedForward && !movedSide) {
        m_keybSpeed = 0.0f;
        m_keybTimer = 0.0f;
    } else if (m_keybTimer < Camera::KeybScrollDelay()) {
        m_keybTimer += step;
    } else if (m_keybSpeed < Camera::KeybScrollMaxSpeed()) {
        m_keybSpeed = std::min(m_keybSpeed + Camera::KeybScrollAcceleration() * step, Camera::KeybScrollMaxSpeed().Get());
    }
}

void ZQCameraControl::EdgeDirection(int dx, int dy) {
    if ((xUi::MouseButtons() & xUi::MB_MIDDLE) != 0) return;
    const Vec2 mouse = xUi::MousePosition();
    const float zone = static_cast<float>(Camera::WndOutScrollZone());
    const float width = static_cast<float>(xRender::screen.Width());
    const float height = static_cast<float>(xRender::screen.Height());
    // The window grown by the zone on all sides: a width of 1920 and a zone of 10 accept x from
    // -10 up to, but not including, 1930. Outside it the edge scroll is reset.
    if (mouse.x >= -zone && mouse.x < width + zone && mouse.y >= -zone && mouse.y < height + zone) {
        m_edgeActive = true;
        if (dx == 0 && dy == 0) return;
        // The new motion is added to the pending scroll before normalizing: pending (3, 0) with dx
        // = 0, dy = 4 gives (0.6, 0.8). A sum that cancels out has no direction and falls back to
        // +x.
        Vec2 direction{static_cast<float>(PendingScrollX() + dx), static_cast<float>(PendingScrollY() + dy)};
        if (direction.SqrLength() <= SCROLL_EPS)
            direction = {1.0f, 0.0f};
        else
            direction.Normalize();
        m_edgeDirection = direction;
        return;
    }
    m_edgeSpeed = m_edgeTimer = 0.0f;
    m_edgeDirection = Vec2::ZERO;
    m_edgeActive = false;
    MapMotion(0, nullptr);
}

void ZQCameraControl::EdgeScroll(bool useStep, float step) {
    if (!useStep) step = eQuantImpl::delta;
    const float maximum = 1000.0f * Camera::MouseScrollMaxSpeed();
    if (m_edgeTimer < Camera::MouseScrollDelay())
        m_edgeTimer += step;
    else if (m_edgeSpeed < maximum)
        m_edgeSpeed = std::min(m_edgeSpeed + 1000.0f * Camera::MouseScrollAcceleration() * step, maximum);
    Scroll(m_edgeDirection.x * m_edgeSpeed, m_edgeDirection.y * m_edgeSpeed);
}

void ZQCameraControl::MouseDrag(const xHid::eMouse* mouse) {
    const xScene::xLand::eLand* land = xScene::xLand::eLand::Get();
    const float groundHeight = land ? land->Height() : 0.0f;
    auto dragStep = [&]() {
        Vec3 now;
        if (!GroundUnderScreenPoint(mouse->position, groundHeight, now)) return;
        // Moves the camera by what the cursor's ground point lacks to the anchor: anchor x 10 and
        // current x 7 shift it by +3, which brings the anchor back under the cursor.
        const float dx = g_dragAnchor.x - now.x;
        const float dy = g_dragAnchor.y - now.y;
        if (std::fabs(dx) <= SCROLL_EPS && std::fabs(dy) <= SCROLL_EPS) return;
        xRender::eCamera& camera = xRender::cameraPerspective;
        camera.DisableUpdate(true);
        Position(Position() + Vec3{dx, dy, 0.0f});
        camera.DisableUpdate(false);
        ApplyAutolifting();
    };
    constexpr uint32_t BOTH = xUi::MB_LEFT | xUi::MB_RIGHT;
    if ((mouse->state & BOTH) != BOTH) {
        // Releasing either button ends the drag. The last motion is applied first, and the flag is
        // cleared before the event, so a handler asking ZQCameraDragging gets false.
        if (g_dragging) {
            dragStep();
            g_dragging = false;
            eEvent(Camera::EV_DRAG_END, new Camera::DeviceEventData(mouse)).Send();
        }
        g_dragAnchor = Vec3::ZERO;
        return;
    }
    if (g_dragging) {
        dragStep();
        return;
    }
    Vec3 anchor;
    // Without a ground point under the cursor no drag starts; the next call with both buttons held
    // tries again.
    if (!GroundUnderScreenPoint(mouse->position, groundHeight, anchor)) return;
    g_dragAnchor = anchor;
    g_dragging = true;
    StopFollowing();
    // Clears edge and keyboard scrolling so that no speed built up earlier carries on into or past
    // the drag.
    m_edgeDirection = Vec2::ZERO;
    m_edgeSpeed = m_edgeTimer = 0.0f;
    m_edgeActive = false;
    m_keybSpeed = m_keybTimer = 0.0f;
    eEvent(Camera::EV_DRAG_BEGIN, new Camera::DeviceEventData(mouse)).Send();
}

void ZQCameraControl::GamepadDirection(int code, uint32_t flags) {
    if ((flags & 0x3u) == 0) return;
    const bool pressed = (flags & 0x1u) != 0;
    // Codes 4097 and 4099 give -1, which KeyboardScroll reads as forward and left; 4098 and 4100
    // give +1 for back and right. The value stays until a release sets it to 0.
    const float value = !pressed ? 0.0f : (code == 4097 || code == 4099) ? -1.0f : 1.0f;
    if (code == 4097 || code == 4098) m_padForward = value;
    if (code == 4099 || code == 4100) m_padSide = value;
}

void ZQCameraControl::GamepadInput(int code, int pad) {
    // The cut applies after scaling: a stick value of 0.05 becomes 0.005 and counts as zero.
    auto cut = [](float v) { return std::fabs(v) < 0.01f ? 0.0f : v; };
    if (code == 4104) {
        const Vec2 stick = xUi::GamepadRightStickPosition(pad) * 0.1f;
        m_padTurnX = cut(stick.x);
        m_padTurnY = cut(stick.y);
    } else if (code == 4121) {
        m_padZoomIn = cut(xUi::GamepadTriggerValues(pad).x * 100.0f);
    } else if (code == 4122) {
        m_padZoomOut = cut(xUi::GamepadTriggerValues(pad).y * -100.0f);
    }
}

bool ZQCameraDragging() { return g_dragging; }
void ZQCameraStopDragForTests() {
    g_dragging = false;
    g_dragAnchor = Vec3::ZERO;
}

}  // namespace Game
