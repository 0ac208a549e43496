#pragma once
// One invention of the inventions data base: its name, what its research costs, the kind of
// building that researches it and from which building level (1 = the first), an extra tag,
// whether it holds for the whole kingdom (global) or for the one laboratory building that made it,
// and the research time in seconds. The data base fills the fields as it reads the inventions
// graph; a new description has the empty name, an empty price, no building and zeros.
#include <cstdint>

#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"

namespace Game {

class Building;

class InventionInfo {
public:
    eTag name;
    Cost cost;
    xEntity::xRaw::eId building;
    uint8_t buildingLevel = 0;
    eTag tag;
    bool global = false;
    float time = 0.0f;

    // The inventions extender hands every announcement of this invention (7000403) on here, with
    // the building that made it; nothing happens.
    void OnInvented(Building*) const {}

    // Debugging text, a line each: "name : ", "cost money : ", "cost wood : ", "building : ",
    // "building level : ", "tag : ", "global : " with "1" or "0".
    string DescribeText() const;
};

// The name the world model's services give the same record.
using InventionDescription = InventionInfo;

}  // namespace Game
