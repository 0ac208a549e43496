#pragma once
// The camera control the player steers. So far the engine's current camera control; the game's
// own camera controls and their game-pad handling come with the camera.
#include <cstdint>

namespace xSceneControl {
class eCameraControl;
}

namespace Game {

// The current camera control, or null.
xSceneControl::eCameraControl* GetCurrentCameraControl();
// A game-pad control code and its flags for the camera control (nothing for null); the camera
// moves with the d-pad once the game's camera controls handle it.
void HandleCameraGamepad(xSceneControl::eCameraControl* camera, int code, uint32_t flags);

}  // namespace Game
