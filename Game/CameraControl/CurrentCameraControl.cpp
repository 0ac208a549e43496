#include "Game/CameraControl/CurrentCameraControl.h"

#include "engine/ui/CameraControl.h"

namespace Game {

xSceneControl::eCameraControl* GetCurrentCameraControl() { return xSceneControl::current_cc; }

void HandleCameraGamepad(xSceneControl::eCameraControl*, int, uint32_t) {}

}  // namespace Game
