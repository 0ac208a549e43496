/*
 * Moves the camera over the ground from held keys and shares one speed among the controls of this
 * class. Update polls the keyboard once a frame and MoveByKeys shifts the position. SetSpeed
 * announces the new speed by event, and the other controls copy it from the sender.
 */
#include "Game/CameraControl/WASDCameraControl.h"

#include "Game/CameraControl/CameraEvents.h"
#include "Game/CameraControl/CameraKeys.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/ui/Hid.h"
#include "engine/ui/Input.h"
#include "engine/ui/SceneView.h"

namespace Game {

namespace {

// The x and y part of a vector over the length of the whole vector (no height change).
Vec3 Flat(const Vec3& v) {
    // The vector (3, 0, 4) has length 5 and gives (0.6, 0, 0); a zero vector stays zero instead of
    // dividing by zero.
    const float length = v.Length();
    return length > 0.0f ? Vec3{v.x / length, v.y / length, 0.0f} : Vec3::ZERO;
}
}  // namespace

WASDCameraControl::WASDCameraControl() { SetHandler(Camera::EV_STOP_FOLLOW, true); }

WASDCameraControl::~WASDCameraControl() { SetHandler(Camera::EV_STOP_FOLLOW, false); }

void WASDCameraControl::HandleEvent(const eEvent& event) {
    eCameraControl::HandleEvent(event);
    if (event.Id() != Camera::EV_STOP_FOLLOW) return;
    const auto* data = event.DataAs<Camera::ControlEventData>();
    if (!data || data->control == this) return;
    // Events sent by another kind of control, or without a control, leave the speed as it is. The
    // sender must still be alive here, because its speed is read from it.
    if (const auto* other = static_cast<const eCameraControl*>(data->control))
        if (const auto* wasd = dynamic_cast<const WASDCameraControl*>(other)) m_speed = wasd->Speed();
}

void WASDCameraControl::SetSpeed(float speed) {
    // Stored before the event goes out, since receivers ask this object for Speed().
    m_speed = speed;
    eEvent(Camera::EV_STOP_FOLLOW, new Camera::ControlEventData(static_cast<const eCameraControl*>(this))).Send();
}

void WASDCameraControl::MoveByKeys(float step) {
    const auto* keyboard = dynamic_cast<const xHid::eKeyboard*>(xHid::Find(xHid::eKind::Keyboard));
    if (!keyboard) return;
    const xRender::eCamera& camera = xRender::cameraPerspective;
    // The camera's up and forward together point ahead over the ground for any tilt.
    const Vec3 ahead = Flat(camera.Up() + camera.Forward());
    const Vec3 right = Flat(camera.Right());
    const float amount = m_speed * step;
    // Each held key adds to the position the last one left, so W with D moves diagonally and W
    // with S cancels out.
    if (keyboard->Down(CameraKeys::W)) Position(Position() + ahead * amount);
    if (keyboard->Down(CameraKeys::S)) Position(Position() - ahead * amount);
    if (keyboard->Down(CameraKeys::A)) Position(Position() - right * amount);
    if (keyboard->Down(CameraKeys::D)) Position(Position() + right * amount);
}

void WASDCameraControl::Update(bool frameStep, float seconds) {
    eCameraControl::Update(frameStep, seconds);
    const xSceneControl::eSceneView* view = xSceneControl::View();
    // The null check matters: with no view and no focused control, the comparison alone would
    // hold.
    if (view && xUi::KeyboardFocus() == view) MoveByKeys(seconds);
}

}  // namespace Game
