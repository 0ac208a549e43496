#pragma once
// The strategy camera control: the camera's tilt follows its distance from the ground between the
// "cam_viewAngle{Min,Max}{A,B}" limits, the default view looks at a target from 80 % of the
// distance range, a point sent with 7000283 is glided to, and keyboard, mouse edge, ground drag and
// game-pad input scroll, zoom and turn the camera.
//
//     auto* camera = new Game::ZQCameraControl;   // as CreateCameraControl("zq") does
//     xSceneControl::current_cc = camera;
//     camera->SetDefaultCameraPosition(castle);
#include <optional>

#include "Game/CameraControl/CameraGlide.h"
#include "engine/core/SoftLink.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"
#include "engine/ui/CameraControl.h"

namespace xHid {
class eKeyboard;
class eMouse;
}  // namespace xHid

namespace Game {

class ZQCameraControl : public xSceneControl::eCameraControl {
public:
    ZQCameraControl();
    ~ZQCameraControl() override;

    void HandleEvent(const eEvent& event) override;
    void Update(bool frameStep, float seconds) override;

    // Looks at the target (null: where the camera is) from the default view, unless a restored
    // camera asked to skip it (7000287): then only the tilt is raised by half a degree. A target
    // with a door bone of its current upgrade level is looked at from its door, turned towards
    // the target; any other from its own position.
    void SetDefaultCameraPosition(xEntity::eEntity* target);
    // The view angle to use for a camera at `angle` and `distance` (radians, units); keeps the
    // tilt within the limits of the distance.
    float TiltLimits(float angle, float distance);
    // View reset: 80 % of the distance range, and the tilt 80 % between its limits there.
    void ViewReset();
    void Reset();
    void StopFollowing();

    // One frame of each input path (the update runs them; tests call them on their own).
    void KeyboardScroll(const xHid::eKeyboard* keyboard, float step);
    void EdgeDirection(int dx, int dy);
    void EdgeScroll(bool useStep, float step);
    void MouseDrag(const xHid::eMouse* mouse);
    // Game-pad d-pad: codes 4097..4100 with the state flags.
    void GamepadDirection(int code, uint32_t flags);
    void GamepadInput(int code, int pad);
    void AdvanceGlide(float step);

    // Whether player input may move the camera now (the console is closed, a level is shown and
    // nothing of the interface covers the scene).
    static bool InputMayMoveCamera();

    bool GlideActive() const { return m_glideActive; }
    // The glide under way, as a save keeps it; none when the camera does not glide.
    std::optional<CameraGlide> Glide() const;
    // Takes the glide a save kept, to go on from where it stood; none stops a glide under way
    // (the loaded camera stands).
    void SetGlide(const std::optional<CameraGlide>& glide);
    float GlideDuration() const { return m_glideDuration; }
    bool SkipNextDefault() const { return m_skipNextDefault; }
    float KeyboardSpeed() const { return m_keybSpeed; }
    float EdgeSpeed() const { return m_edgeSpeed; }
    bool EdgeScrolling() const { return m_edgeActive; }
    float Alpha() const { return m_alpha; }
    void StartGlide(const Vec3& to);

private:
    void ResetEdgeScrolling();
    void LookFromDoor(const xEntity::eEntity& target);
    void TerrainLift();

    // view state
    float m_viewAngle = -1.0f;
    float m_distance = -1.0f;
    bool m_clipMotionSeen = true;
    float m_alpha = 0.0f;
    // mouse edge scrolling
    Vec2 m_edgeDirection{0.0f, 0.0f};
    float m_edgeSpeed = 0.0f;
    float m_edgeTimer = 0.0f;
    // keyboard scrolling
    float m_keybSpeed = 0.0f;
    float m_keybTimer = 0.0f;
    bool m_edgeActive = false;
    // game pad
    float m_padZoomIn = 0.0f;
    float m_padZoomOut = 0.0f;
    float m_padTurnX = 0.0f;
    float m_padTurnY = 0.0f;
    float m_padSide = 0.0f;
    float m_padForward = 0.0f;
    bool m_skipNextDefault = false;
    // map glide
    float m_glideElapsed = 0.0f;
    float m_glideDuration = 0.0f;
    Vec3 m_glideDirection;
    Vec3 m_glideFrom;
    Vec3 m_glideTo;
    bool m_glideActive = false;
};

// Whether the ground is being dragged with the mouse; the drag's end for tests.
bool ZQCameraDragging();
void ZQCameraStopDragForTests();

// The current camera control when it is the strategy control, else null.
ZQCameraControl* GetZQCameraControl();

}  // namespace Game
