/*
 * Keeps one item selected by clearing the others before setting the chosen one. Normalize brings
 * an existing selection down to a single item, or picks the first item when no selected names are
 * found. Select and Deselect raise their events even where the selection type forbids changing the
 * flag.
 */
#include "GUI/StdControls/ItemSelectionStrategyRadiogroup.h"

#include <string>
#include <vector>

namespace GUI {

void ItemSelectionStrategyRadiogroup::Normalize(ControlsList& list) {
    if (list.GetGrid().empty()) return;
    std::vector<std::string> tags;
    list.GetSelectedItemNames(tags, true);
    if (!tags.empty()) {
        // The first name survives: with A, B and C selected, B and C are deselected.
        for (size_t i = 1; i < tags.size(); ++i) Deselect(list, list.FindItemByTag(tags[i]), list.GetSelectionType());
        list.SetChanged(true, true);
    } else {
        list.SelectItem({0, 0}, true, true);
        if (ControlsList::ItemType* item = list.GetItem({0, 0})) list.OnItemSelected(item->itemComponent, *item);
    }
    list.RefreshSelection();
}

void ItemSelectionStrategyRadiogroup::Select(ControlsList& list, ItemRef ref, int selectionType) {
    list.DeselectAllExcept(ControlsList::kInvalidRef);
    // Looked up only after the deselection, so the pointer reflects the list as that call left it.
    ControlsList::ItemType* item = list.GetItem(ref);
    if (!item) return;
    if (!item->selected && list.IsAllowed(selectionType)) {
        item->selected = true;
        item->changed = true;
    }
    list.OnItemSelected(item->itemComponent, *item);
    list.RefreshSelection();
}

void ItemSelectionStrategyRadiogroup::Deselect(ControlsList& list, ItemRef ref, int selectionType) {
    ControlsList::ItemType* item = list.GetItem(ref);
    if (!item || !item->selected) return;
    if (list.IsAllowed(selectionType)) {
        item->selected = false;
        item->changed = true;
    }
    list.OnItemDeselected(item->itemComponent, *item);
}

}  // namespace GUI
