#pragma once
// The node id of every item written so far in the running XGML dump (an item's id is local to the
// group of its parent: 0 is the group's entry point, 1 its exit point, children from 2). The map
// is empty between dumps.
#include <map>

namespace GameStates {

class IStateTreeItem;

std::map<const IStateTreeItem*, int>& XgmlIds();

}  // namespace GameStates
