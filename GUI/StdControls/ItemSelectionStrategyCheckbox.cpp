/*
 * Toggles each item independently of the others. Select raises the event for the coming state
 * first and then flips the flag, while Deselect clears the flag without raising anything itself.
 */
#include "GUI/StdControls/ItemSelectionStrategyCheckbox.h"

namespace GUI {

void ItemSelectionStrategyCheckbox::Normalize(ControlsList& list) {
    const bool suppressed = list.AreEventsSuppressed();
    list.SetEventsSuppressed(true);
    list.DeselectAllExcept(ControlsList::kInvalidRef);
    // The earlier value is put back instead of false, so events stay suppressed for a caller that
    // had already suppressed them.
    list.SetEventsSuppressed(suppressed);
}

void ItemSelectionStrategyCheckbox::Select(ControlsList& list, ItemRef ref, int selectionType) {
    ControlsList::ItemType* item = list.GetItem(ref);
    if (!item) return;
    if (item->selected)
        list.OnItemDeselected(item->itemComponent, *item);
    else
        list.OnItemSelected(item->itemComponent, *item);
    // The actions may have changed the list.
    item = list.GetItem(ref);
    if (!item || !list.IsAllowed(selectionType)) return;
    item->selected = !item->selected;
    item->changed = true;
}

void ItemSelectionStrategyCheckbox::Deselect(ControlsList& list, ItemRef ref, int selectionType) {
    ControlsList::ItemType* item = list.GetItem(ref);
    if (!item || !list.IsAllowed(selectionType)) return;
    item->selected = false;
    item->changed = true;
}

}  // namespace GUI
