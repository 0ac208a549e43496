#pragma once
#include <string>

namespace xUi {

class eDialog;

// A tool window by its registered dialog class: made on the desktop the first time (shown), then
// hidden and shown in turn. Null (reported) without a desktop or for a name no class has.
eDialog* WindowToggle(const std::string& name);

}  // namespace xUi
