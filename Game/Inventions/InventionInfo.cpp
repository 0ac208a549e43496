/*
 * Builds the debugging text of an invention by appending one labelled line per value, taking the
 * money and wood prices out of its cost.
 */
#include "Game/Inventions/InventionInfo.h"

#include "engine/core/ToString.h"

namespace Game {

string InventionInfo::DescribeText() const {
    string text;
    text += "name : " + name.str() + "\n";
    text += "cost money : " + ToString(cost.Get(TreasureKeeper::MONEY)) + "\n";
    text += "cost wood : " + ToString(cost.Get(TreasureKeeper::WOOD)) + "\n";
    text += "building : " + building.Text() + "\n";
    // The level is a uint8_t; std::to_string widens it to an int, so level 2 prints as the digit 2
    // and not as a character code.
    text += "building level : " + std::to_string(buildingLevel) + "\n";
    text += "tag : " + tag.str() + "\n";
    text += string("global : ") + (global ? "1" : "0") + "\n";
    return text;
}

}  // namespace Game
