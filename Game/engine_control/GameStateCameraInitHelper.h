#pragma once
// What a game state that shows the world derives from to have a camera while it runs: Init makes
// the state's camera control once (the kind "cam_type" names) and puts it in charge; a state
// entered afresh also looks at the player's castle from the default view, one re-entered from an
// overlay (returning) keeps the camera where it was. Release gives up charge but keeps the control
// for the next Init; the control goes with the state.
#include <memory>

namespace xSceneControl {
class eCameraControl;
}

namespace GameStates {

class GameStateCameraInitHelper {
public:
    GameStateCameraInitHelper();
    virtual ~GameStateCameraInitHelper();
    GameStateCameraInitHelper(const GameStateCameraInitHelper&) = delete;
    GameStateCameraInitHelper& operator=(const GameStateCameraInitHelper&) = delete;

    // A control that cannot be made is reported on the console (mode 3); the state runs without.
    virtual void Init(bool returning);
    // Another control made current meanwhile stays current.
    virtual void Release();

    xSceneControl::eCameraControl* CameraControl() const { return m_cameraControl.get(); }

private:
    std::unique_ptr<xSceneControl::eCameraControl> m_cameraControl;
};

}  // namespace GameStates
