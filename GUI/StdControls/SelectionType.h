#pragma once
// How a controls list's selection was made, as the actions bound to its item
// events read it from their parameter "selection_type": "LMB", "RMB", "DBCLICK"
// or "UNDEFINED" (set by the program).
#include <string>

namespace GUI {

class ActionParameters;

// The text of a selection type (0 .. 3); empty for any other value.
std::string SelectionTypeName(int type);
// Whether "selection_type" is that text; a missing parameter reads as empty
// (and is reported), one of another type raises bad_get.
bool IsLMBSelection(const ActionParameters& parameters);
bool IsRMBSelection(const ActionParameters& parameters);
bool IsDoubleClickSelection(const ActionParameters& parameters);
bool IsUndefinedSelection(const ActionParameters& parameters);

}  // namespace GUI
