#pragma once
// What a click does to a controls list's selected flags. A step that is not
// allowed for the selection type (a user click while "program_selection_only")
// leaves the flag but still raises the events.
#include "GUI/StdControls/ControlsList.h"

namespace GUI {

class ItemSelectionStrategy {
public:
    using ItemRef = ControlsList::ItemRef;

    virtual ~ItemSelectionStrategy() = default;
    virtual void Normalize(ControlsList& list) = 0;
    virtual void Select(ControlsList& list, ItemRef ref, int selectionType) = 0;
    virtual void DoubleClick(ControlsList& list, ItemRef ref);
    virtual void Deselect(ControlsList& list, ItemRef ref, int selectionType) = 0;
    // False: the list records the last selected item's name.
    virtual bool KeepsLastSelected() const { return false; }
};

}  // namespace GUI
