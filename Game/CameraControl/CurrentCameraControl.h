#pragma once
// The camera control the player steers: made by name ("cam_type" for "default"), found as the
// engine's current control (else its default one), and handed the game pad's d-pad.
//
//     xSceneControl::current_cc = Game::CreateCameraControl("default");
#include <cstdint>
#include <string_view>

namespace xSceneControl {
class eCameraControl;
}

namespace Game {

// A new control: empty or "default" takes the name from "cam_type"; lower-cased, empty or "zq"
// makes the strategy control, anything else the WASD control. The caller owns it.
xSceneControl::eCameraControl* CreateCameraControl(std::string_view name);
// The engine's current camera control, else its default one; null without either.
xSceneControl::eCameraControl* GetCurrentCameraControl();
// A game-pad d-pad code (4097..4100) and its state flags for the camera control; only the strategy
// control moves with it.
void HandleCameraGamepad(xSceneControl::eCameraControl* camera, int code, uint32_t flags);

}  // namespace Game
