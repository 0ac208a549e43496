#pragma once
// The kingdoms editor's list of rows: a vector whose rows carry their own names - the row's name
// tag is the item's name, renaming a row renames its tag (any name, held or not), and a new row is
// made nameless and human-less, then renamed.
#include "Game/Kingdoms/KingdomDescriptorDDA.h"
#include "engine/dda/Vector.h"

namespace Game::Trading {

class Kingdoms_DDAVector : public xDda::eTemplatedVector<KingdomDescriptorDDA> {
public:
    static constexpr const char* ROW_TYPE = "KingdomDescriptorDDA";

    Kingdoms_DDAVector() : xDda::eTemplatedVector<KingdomDescriptorDDA>(ROW_TYPE) {}

    const string& Item_Name(int index) const override;
    bool Item_Name(int index, const string& name) override;
    // A new row at the end named `name`; null when none could be made.
    KingdomDescriptorDDA* NewItem(const string& name);
};

}  // namespace Game::Trading
