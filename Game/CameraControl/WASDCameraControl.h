#pragma once
// The fly-over camera control that "cam_type WASD" chooses: W, A, S and D move the camera over the
// ground at a fixed speed while the scene view has the keyboard focus. Every WASD control keeps
// the speed of the one last set ("zqSetCameraSpeed").
#include "engine/ui/CameraControl.h"

namespace Game {

class WASDCameraControl : public xSceneControl::eCameraControl {
public:
    static constexpr float DEFAULT_SPEED = 8.0f;

    WASDCameraControl();
    ~WASDCameraControl() override;

    void HandleEvent(const eEvent& event) override;
    void Update(bool frameStep, float seconds) override;

    float Speed() const { return m_speed; }
    // A new speed: the others take it through 7000284.
    void SetSpeed(float speed);
    // One frame of key movement (the update runs it while the scene view has the focus).
    void MoveByKeys(float step);

private:
    float m_speed = DEFAULT_SPEED;
};

}  // namespace Game
