#pragma once
// "RADIOGROUP": exactly one item is selected; a non-empty list starts with item
// (0, 0).
#include "GUI/StdControls/ItemSelectionStrategy.h"

namespace GUI {

class ItemSelectionStrategyRadiogroup : public ItemSelectionStrategy {
public:
    void Normalize(ControlsList& list) override;
    void Select(ControlsList& list, ItemRef ref, int selectionType) override;
    void Deselect(ControlsList& list, ItemRef ref, int selectionType) override;
};

}  // namespace GUI
