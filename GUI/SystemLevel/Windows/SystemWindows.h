#pragma once
// The library's own logic windows: the hint "HINT" and the message box "SYSTEM_MSG", both
// registered with replace set so that a game may put its own in their place.
namespace GUI {

class LogicWindowManager;

// Called by the registry when it is made.
void RegisterSystemWindows(LogicWindowManager& manager);

}  // namespace GUI
