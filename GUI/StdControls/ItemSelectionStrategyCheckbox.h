#pragma once
// "CHECKBOX": a click toggles the item; each item is selected on its own.
#include "GUI/StdControls/ItemSelectionStrategy.h"

namespace GUI {

class ItemSelectionStrategyCheckbox : public ItemSelectionStrategy {
public:
    // Deselects everything without raising events.
    void Normalize(ControlsList& list) override;
    void Select(ControlsList& list, ItemRef ref, int selectionType) override;
    void Deselect(ControlsList& list, ItemRef ref, int selectionType) override;
};

}  // namespace GUI
