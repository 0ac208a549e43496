/*
 * Supplies the default double click, which notifies the list and changes no selected flag.
 */
#include "GUI/StdControls/ItemSelectionStrategy.h"

namespace GUI {

void ItemSelectionStrategy::DoubleClick(ControlsList& list, ItemRef ref) {
    if (ControlsList::ItemType* item = list.GetItem(ref)) list.OnItemDoubleClick(item->itemComponent, *item);
}

}  // namespace GUI
