#pragma once
// The camera controls' tunables (console set-variables), registered by Game::RegisterCameraControl.
// The accessors register on first use, so a control made before the area's registration still
// finds the defaults. Tilts are in degrees, as designers write them.
#include "engine/core/SetVariable.h"

namespace Game::Camera {

xSet::eString& Type();               // "cam_type", "zq": which control CreateCameraControl makes
xSet::eFloat& ViewAngleMinA();       // "cam_viewAngleMinA", 5
xSet::eFloat& ViewAngleMinB();       // "cam_viewAngleMinB", 5
xSet::eFloat& ViewAngleMaxA();       // "cam_viewAngleMaxA", 85
xSet::eFloat& ViewAngleMaxB();       // "cam_viewAngleMaxB", 85
xSet::eFloat& MapShuffleTime();      // "cam_mapShuffleTime", 0.5: glide seconds per 100 units
xSet::eFloat& MapLiftingTime();      // "cam_mapLiftingTime", 2
xSet::eBool& InvertMouseWheel();     // "cam_invertMouseWheel"
xSet::eBool& EnableWASD();           // "cam_enableWASD", true
xSet::eBool& EnableArrows();         // "cam_enableArrows", true
xSet::eFloat& KeybScrollDelay();     // "cam_keybScrollDelay", 1
xSet::eFloat& KeybScrollMaxSpeed();  // "cam_keybScrollMaxSpeed", 1.5
xSet::eFloat& KeybScrollAcceleration();   // "cam_keybScrollAcceleration", 0.01
xSet::eFloat& MouseScrollDelay();         // "cam_mouseScrollDelay", 0.1
xSet::eFloat& MouseScrollMaxSpeed();      // "cam_mouseScrollMaxSpeed", 1.5 (x 1000)
xSet::eFloat& MouseScrollAcceleration();  // "cam_mouseScrollAcceleration", 0.1 (x 1000)
xSet::eInt& WndOutScrollZone();           // "cam_wndOutScrollZone", 5 pixels

// Keyboard scrolling on or off: "cam_enableWASD" and "cam_enableArrows" both, each signalled only
// when it changes.
void EnableKeyboardScrolling(bool on);

void RegisterCameraTunables();

}  // namespace Game::Camera
