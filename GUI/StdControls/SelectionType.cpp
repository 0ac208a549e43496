/*
 * Links the numbers 0 to 3 with fixed texts and compares an action's "selection_type" parameter
 * with them.
 */
#include "GUI/StdControls/SelectionType.h"

#include "GUI/SystemLevel/Actions/ActionParameters.h"

namespace GUI {
namespace {

// The index is the selection type, so the order must match the numbers passed by the tests below.
constexpr const char* kNames[] = {"LMB", "RMB", "DBCLICK", "UNDEFINED"};

// The type is not range-checked here; callers pass constants from 0 to 3.
bool IsSelection(const ActionParameters& parameters, int type) {
    return parameters.GetString("selection_type") == kNames[type];
}

}  // namespace

std::string SelectionTypeName(int type) { return type >= 0 && type < 4 ? kNames[type] : ""; }

bool IsLMBSelection(const ActionParameters& parameters) { return IsSelection(parameters, 0); }
bool IsRMBSelection(const ActionParameters& parameters) { return IsSelection(parameters, 1); }
bool IsDoubleClickSelection(const ActionParameters& parameters) { return IsSelection(parameters, 2); }
bool IsUndefinedSelection(const ActionParameters& parameters) { return IsSelection(parameters, 3); }

}  // namespace GUI
