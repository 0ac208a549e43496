/*
 * Chains the camera area's registrations into one call: the tunables first, then the speed
 * commands, then CameraSerializer as a scene extender.
 */
#include "Game/CameraControl/RegisterCameraControl.h"

#include "Game/CameraControl/CameraSerializer.h"
#include "Game/CameraControl/CameraSpeedCommands.h"
#include "Game/CameraControl/CameraTunables.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

void RegisterCameraControl() {
    Camera::RegisterCameraTunables();
    RegisterCameraSpeedCommands();
    Utility::RegisterSceneExtender<CameraSerializer>(1);
}

}  // namespace Game
