/*
 * Keeps items flagged as selected whatever is asked: Select and Deselect both write true when the
 * selection type is allowed, and only Select raises an event.
 */
#include "GUI/StdControls/ItemSelectionStrategyNoSelection.h"

namespace GUI {

void ItemSelectionStrategyNoSelection::Normalize(ControlsList& list) {
    for (ControlsList::Line& line : list.GetGrid())
        for (ControlsList::Item& item : line) {
            // Grid entries without a component keep their flags.
            if (!item->itemComponent) continue;
            item->selected = true;
            item->changed = true;
        }
    list.RefreshSelection();
}

void ItemSelectionStrategyNoSelection::Select(ControlsList& list, ItemRef ref, int selectionType) {
    ControlsList::ItemType* item = list.GetItem(ref);
    if (!item || !list.IsAllowed(selectionType)) return;
    item->selected = true;
    list.OnItemSelected(item->itemComponent, *item);
}

void ItemSelectionStrategyNoSelection::Deselect(ControlsList& list, ItemRef ref, int selectionType) {
    ControlsList::ItemType* item = list.GetItem(ref);
    // Deselecting sets the flag again, so the item goes on looking selected.
    if (item && list.IsAllowed(selectionType)) item->selected = true;
}

}  // namespace GUI
