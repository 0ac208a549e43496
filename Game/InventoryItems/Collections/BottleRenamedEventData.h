#pragma once
// Event 7000425: a bottle of the bottles collection was renamed in the editor; the payload holds
// the old and the new name, so that what refers to the bottle by name (the shops' potions) can
// follow it.
#include "engine/core/EventData.h"
#include "engine/core/Tag.h"

namespace Game {

class BottleRenamedEventData : public eEventData {
public:
    static constexpr int EVENT = 7000425;
    BottleRenamedEventData(eTag oldTag, eTag newTag) : oldName(oldTag), newName(newTag) {}
    const char* ClassName() const override { return "class Game::BottleRenamedEventData"; }
    eTag oldName;
    eTag newName;
};

}  // namespace Game
