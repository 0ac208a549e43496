#pragma once
// The names mission scripts use for dynamic controls: a control's own name, or its stable name
// "~" + the texture of its item's first appearance, which survives a renumbering of the controls
// and is what the mission editor stores.
#include <string>
#include <vector>

namespace GUI::Dynamic {

// The control's stable name when a dynamic control has that name; otherwise unchanged.
void ToStableName(std::string& name);
void ToStableNames(std::vector<std::string>& names);
// A stable name adds every control with that texture; an empty name adds nothing; any other
// name is added as it is.
void ExpandName(const std::string& name, std::vector<std::string>& out);
// The controls a mission script's name acts on: "~<group>" adds every created control of that
// dynamic group (items that are not "DUMMY"), each once; when no group has that id, the name is
// taken as a stable name (ExpandName), which the editor's choice list offers. An empty name adds
// nothing; any other name is added as it is.
void ExpandControlName(const std::string& name, std::vector<std::string>& out);
// Appends the names of the created controls of that class (any case); with `stable`, turns every
// element of the list into its stable name when anything was found.
void CollectControlNamesByClass(const std::string& className, std::vector<std::string>& out, bool stable);

}  // namespace GUI::Dynamic
