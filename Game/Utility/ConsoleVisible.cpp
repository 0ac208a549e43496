/*
 * Looks only at the desktop's direct children, so a "console" nested deeper does not count;
 * without a desktop the answer is false.
 */
#include "Game/Utility/ConsoleVisible.h"

#include "engine/ui/Desktop.h"

namespace Game {

bool IsConsoleVisible() {
    if (const xUi::eDialog* desktop = xUi::GetDesktop())
        for (const auto& child : desktop->Children())
            if (child && child->Name() == "console" && child->Enable()) return true;
    return false;
}

}  // namespace Game
