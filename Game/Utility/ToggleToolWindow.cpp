/*
 * Puts the error into the result first, so a refusal returns with it; only an accepted command
 * clears it and toggles the window.
 */
#include "Game/Utility/ToggleToolWindow.h"

#include "Game/Utility/RefusedInMultiplayer.h"
#include "engine/script/Arguments.h"
#include "engine/ui/WindowToggle.h"

namespace Utility {

int ToggleToolWindow(xDda::eValue& result, const char* command, const char* why, const char* window) {
    xScript::SetErr(result);
    if (RefusedInMultiplayer(command, why)) return 0;
    result = xDda::eValue();
    xUi::WindowToggle(window);
    return 0;
}

}  // namespace Utility
