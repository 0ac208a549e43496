/*
 * Registers HintWindow and MessageBoxDialog under fixed names; the second name must match the one
 * by which the show functions find the box.
 */
#include "GUI/SystemLevel/Windows/SystemWindows.h"

#include "GUI/StdControls/MessageBoxDialog.h"
#include "GUI/SystemLevel/Windows/HintWindow.h"
#include "GUI/SystemLevel/Windows/LogicWindowRegistrator.h"

namespace GUI {

void RegisterSystemWindows(LogicWindowManager& manager) {
    LogicWindowRegistrator<HintWindow>::Registrate(manager, "HINT", true);
    LogicWindowRegistrator<MessageBoxDialog>::Registrate(manager, "SYSTEM_MSG", true);
}

}  // namespace GUI
