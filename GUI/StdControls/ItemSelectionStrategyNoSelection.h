#pragma once
// "NO_SELECTION": every item looks selected and stays so; a click only raises
// MT_ITEM_SELECTED.
#include "GUI/StdControls/ItemSelectionStrategy.h"

namespace GUI {

class ItemSelectionStrategyNoSelection : public ItemSelectionStrategy {
public:
    void Normalize(ControlsList& list) override;
    void Select(ControlsList& list, ItemRef ref, int selectionType) override;
    void Deselect(ControlsList& list, ItemRef ref, int selectionType) override;
};

}  // namespace GUI
