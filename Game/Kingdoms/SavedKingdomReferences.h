#pragma once
// A saved game names only kingdoms it holds: a block's kingdom (an entity's fatherland, an order's
// side) that the save's kingdoms block does not list is damage, refused as a format error naming
// the file, the place and the block. The entities come before the kingdoms block in the mission
// file, so a name read before that block is noted and checked at the block's end; one read after it
// is checked at once. Only readers of a saved game (strict walks, xIo::xSdl::eReader) are checked.
#include "engine/core/Tag.h"

namespace xIo::xSdl {
class eReader;
}

namespace Game {

class Kingdoms;

// After a kingdom's name was read from `reader` at (line, column); an empty name names none.
void CheckSavedKingdomReference(xIo::xSdl::eReader& reader, const eTag& name, int line, int column);
// At the end of the kingdoms block: every name noted so far must be one of `kingdoms`; throws
// xIo::xSdl::EFormat at the first that is not. The notes are then dropped.
void CheckNotedKingdomReferences(const Kingdoms& kingdoms);
// A new mission's kingdoms: notes of an earlier load are dropped.
void ForgetNotedKingdomReferences();

// While a kingdom's own block is read: the name it gives itself is no reference.
class ReadingSavedKingdom {
public:
    ReadingSavedKingdom();
    ~ReadingSavedKingdom();
    ReadingSavedKingdom(const ReadingSavedKingdom&) = delete;
    ReadingSavedKingdom& operator=(const ReadingSavedKingdom&) = delete;
};

}  // namespace Game
