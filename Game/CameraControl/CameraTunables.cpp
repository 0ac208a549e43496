/*
 * Binds the camera settings to console variables: name, default and help text stand here once, and
 * other code reaches a setting through its accessor. The accessors go through the registry on each
 * call, so no reference is kept here. RegisterCameraTunables calls them all and hands the results
 * to LocalTunable. The strategy control reads the tilt, glide and wheel settings as it runs, so
 * changes need no new control.
 */
#include "Game/CameraControl/CameraTunables.h"

#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"
#include "engine/ui/CameraControl.h"

namespace Game::Camera {

xSet::eString& Type() { return xSet::RegisterString("cam_type", "zq", "camera control to create: zq or WASD"); }
// The four tilt limits are turned into radians by the strategy control and interpolated over the
// distance. With these defaults both limits coincide at any distance: 5 degrees when nearest, 45
// halfway and 85 when farthest.
xSet::eFloat& ViewAngleMinA() { return xSet::RegisterFloat("cam_viewAngleMinA", 5.0f, "lowest tilt at the smallest distance (degrees)"); }
xSet::eFloat& ViewAngleMinB() { return xSet::RegisterFloat("cam_viewAngleMinB", 5.0f, "highest tilt at the smallest distance (degrees)"); }
xSet::eFloat& ViewAngleMaxA() { return xSet::RegisterFloat("cam_viewAngleMaxA", 85.0f, "lowest tilt at the largest distance (degrees)"); }
xSet::eFloat& ViewAngleMaxB() { return xSet::RegisterFloat("cam_viewAngleMaxB", 85.0f, "highest tilt at the largest distance (degrees)"); }
// A glide over 250 units at 0.5 lasts 250 * 0.01 * 0.5 = 1.25 seconds.
xSet::eFloat& MapShuffleTime() { return xSet::RegisterFloat("cam_mapShuffleTime", 0.5f, "map glide: seconds per 100 units"); }
xSet::eFloat& MapLiftingTime() { return xSet::RegisterFloat("cam_mapLiftingTime", 2.0f, "map lifting time"); }
// The default is the engine's own flag; afterwards ZQCameraControl::Update copies the variable
// back to that flag, so the variable decides.
xSet::eBool& InvertMouseWheel() {
    return xSet::RegisterBool("cam_invertMouseWheel", xSceneControl::eCameraControl::invert_mouse_wheel, "mouse wheel zooms the other way");
}
xSet::eBool& EnableWASD() { return xSet::RegisterBool("cam_enableWASD", true, "W, A, S, D scroll the strategy camera"); }
xSet::eBool& EnableArrows() { return xSet::RegisterBool("cam_enableArrows", true, "arrow keys scroll the strategy camera"); }
xSet::eFloat& KeybScrollDelay() { return xSet::RegisterFloat("cam_keybScrollDelay", 1.0f, "seconds keys are held before the speed grows"); }
xSet::eFloat& KeybScrollMaxSpeed() { return xSet::RegisterFloat("cam_keybScrollMaxSpeed", 1.5f, "keyboard scrolling speed limit"); }
xSet::eFloat& KeybScrollAcceleration() { return xSet::RegisterFloat("cam_keybScrollAcceleration", 0.01f, "keyboard speed growth a second"); }
xSet::eFloat& MouseScrollDelay() { return xSet::RegisterFloat("cam_mouseScrollDelay", 0.1f, "seconds at the edge before the speed grows"); }
xSet::eFloat& MouseScrollMaxSpeed() { return xSet::RegisterFloat("cam_mouseScrollMaxSpeed", 1.5f, "edge scrolling speed limit (x 1000)"); }
xSet::eFloat& MouseScrollAcceleration() { return xSet::RegisterFloat("cam_mouseScrollAcceleration", 0.1f, "edge speed growth (x 1000)"); }
xSet::eInt& WndOutScrollZone() { return xSet::RegisterInt("cam_wndOutScrollZone", 5, "pixels beyond the window that still edge-scroll"); }

void EnableKeyboardScrolling(bool on) {
    EnableWASD().Set(on);
    EnableArrows().Set(on);
}

// A new accessor needs its line here, or it is registered only on first use and never reaches
// LocalTunable.
void RegisterCameraTunables() {
    // The camera is the player's own.
    LocalTunable(Type());
    LocalTunable(ViewAngleMinA());
    LocalTunable(ViewAngleMinB());
    LocalTunable(ViewAngleMaxA());
    LocalTunable(ViewAngleMaxB());
    LocalTunable(MapShuffleTime());
    LocalTunable(MapLiftingTime());
    LocalTunable(InvertMouseWheel());
    LocalTunable(EnableWASD());
    LocalTunable(EnableArrows());
    LocalTunable(KeybScrollDelay());
    LocalTunable(KeybScrollMaxSpeed());
    LocalTunable(KeybScrollAcceleration());
    LocalTunable(MouseScrollDelay());
    LocalTunable(MouseScrollMaxSpeed());
    LocalTunable(MouseScrollAcceleration());
    LocalTunable(WndOutScrollZone());
}

}  // namespace Game::Camera
