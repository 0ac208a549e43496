#pragma once
// The console commands of the developer's tool windows (editors, debug pages) that change the
// shared game state on this peer alone: refused in a multiplayer game (RefusedInMultiplayer.h;
// the command's result stays the error), otherwise the window is shown or hidden
// (xUi::WindowToggle).
//
//     int Execute(xDda::eValue& result, ...) override {
//         return Utility::ToggleToolWindow(result, "zqAnim", "drives the animation of the selected entity", "anim_page");
//     }
#include "engine/dda/Value.h"

namespace Utility {

int ToggleToolWindow(xDda::eValue& result, const char* command, const char* why, const char* window);

}  // namespace Utility
