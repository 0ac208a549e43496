/*
 * Two console commands that set and print the speed of the WASD camera control. Both look the
 * control up afresh through CurrentWASD on each call and keep no pointer, so they follow a change
 * of camera. Each marks its result with SetErr first and leaves it so: the speed goes to the
 * console, not into the result.
 */
#include "Game/CameraControl/CameraSpeedCommands.h"

#include "Game/CameraControl/CurrentCameraControl.h"
#include "Game/CameraControl/WASDCameraControl.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/script/Arguments.h"

namespace xConsole {

namespace {
constexpr const char* SOURCE = "CameraControl\\WASDCameraControl";
// Null when another kind of control is current and also when there is none, since dynamic_cast
// passes null through; both cases end in the warning.
Game::WASDCameraControl* CurrentWASD() { return dynamic_cast<Game::WASDCameraControl*>(Game::GetCurrentCameraControl()); }
}  // namespace

int eAtom_zqSetCameraSpeed::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float speed = 0.0f;
    // An argument that cannot be read as a number ends the command before the camera is looked up,
    // so the speed stays.
    if (!xScript::GetFloatArgument(speed, args[0], "")) return 0;
    if (Game::WASDCameraControl* camera = CurrentWASD())
        camera->SetSpeed(speed);
    else
        xDebug::Warning(0, SOURCE, 0, "Can't set ZQ camera speed. Current camera is not ZQ camera");
    return 0;
}

int eAtom_zqGetCameraSpeed::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    if (const Game::WASDCameraControl* camera = CurrentWASD())
        eWriter(MODE_NORMAL) << "ZQ camera speed : " << camera->Speed() << endl;
    else
        xDebug::Warning(0, SOURCE, 0, "Can't get ZQ camera speed. Current camera is not ZQ camera");
    return 0;
}

}  // namespace xConsole

namespace Game {

void RegisterCameraSpeedCommands() {
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqSetCameraSpeed>("zqSetCameraSpeed");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqGetCameraSpeed>("zqGetCameraSpeed");
}

}  // namespace Game
