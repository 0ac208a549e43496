/*
 * Makes each row's name tag serve as its item name, so the list keeps no second copy to
 * synchronise.
 */
#include "Game/Kingdoms/KingdomsDDAVector.h"

namespace Game::Trading {

const string& Kingdoms_DDAVector::Item_Name(int index) const {
    static const string none;
    const KingdomDescriptorDDA* row = Item(index);
    return row ? row->GetName().str() : none;
}

bool Kingdoms_DDAVector::Item_Name(int index, const string& name) {
    KingdomDescriptorDDA* row = Item(index);
    if (!row) return false;
    row->SetName(eTag(name));
    return true;
}

KingdomDescriptorDDA* Kingdoms_DDAVector::NewItem(const string& name) {
    // The count before creation is the new row's index: with 3 rows present, the new one is
    // Item(3).
    const int at = Count();
    if (!CreateItemByName(ROW_TYPE)) return nullptr;
    KingdomDescriptorDDA* row = Item(at);
    row->SetName(eTag());
    row->SetHumanPlayer(false);
    Item_Name(at, name);
    return row;
}

}  // namespace Game::Trading
