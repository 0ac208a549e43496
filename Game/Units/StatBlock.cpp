/*
 * Resets a stat record to neutral values; a fresh record takes the same path, which turns its
 * h2hDe from 2 into about 0.0349 radians.
 */
#include "Game/Units/StatBlock.h"

namespace Game {

void StatBlock::ResetValues() {
    strength = agility = intellect = stamina = maxHealth = maxMana = 0.0f;
    dps.fill(0.0f);
    defence.fill(0.0f);
    movement = 1.0f;
    frequencyFactor = 1.0f;
    for (float* value : {&angle.h2hDa, &angle.h2hDe, &angle.dstDa, &angle.dstDe}) *value *= StatSet::DEGREE;
    angle.angular = true;
}

StatBlock StatBlock::TableDefault() {
    StatBlock block;
    block.ResetValues();
    return block;
}

}  // namespace Game
