/*
 * Chooses and finds the player's camera control. Creation settles the name first and then
 * allocates one of two classes; lookup only reads the engine's two pointers, so a new control
 * takes effect once the caller installs it.
 */
#include "Game/CameraControl/CurrentCameraControl.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Game/CameraControl/CameraTunables.h"
#include "Game/CameraControl/WASDCameraControl.h"
#include "Game/CameraControl/ZQCameraControl.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/ui/CameraControl.h"

namespace Game {

xSceneControl::eCameraControl* CreateCameraControl(std::string_view name) {
    std::string type(name);
    if (type.empty() || type == "default") type = Camera::Type().Get();
    // Lower-casing comes after the "cam_type" lookup, so "ZQ" stored there matches too. The
    // unsigned char keeps negative characters away from tolower.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (type.empty() || type == "zq") {
        xConsole::eWriter(xConsole::MODE_INFO) << "Creating \"ZQ\" camera control..." << xConsole::endl;
        return new ZQCameraControl;
    }
    xConsole::eWriter(xConsole::MODE_INFO) << "Creating \"WASD\" camera control..." << xConsole::endl;
    return new WASDCameraControl;
}

xSceneControl::eCameraControl* GetCurrentCameraControl() {
    return xSceneControl::current_cc ? xSceneControl::current_cc : xSceneControl::default_cc;
}

void HandleCameraGamepad(xSceneControl::eCameraControl* camera, int code, uint32_t flags) {
    // The cast gives null for a null camera as well as for another control, and the code is
    // dropped.
    if (auto* zq = dynamic_cast<ZQCameraControl*>(camera)) zq->GamepadDirection(code, flags);
}

}  // namespace Game
