/*
 * Translates motives to their names and back through one table.
 */
#include "Game/AI/Motivation/MotiveType.h"

namespace Game::AI {

namespace {
// Indexed by the enum, so the order must match. Saved blocks use these words as keys.
const char* const NAMES[MOTIVE_COUNT] = {"work", "relaxation"};
}

const char* MotiveName(int motive) { return motive == MOTIVE_WORK || motive == MOTIVE_RELAXATION ? NAMES[motive] : ""; }

MotiveType MotiveByName(std::string_view name) {
    for (int motive = 0; motive < MOTIVE_COUNT; ++motive)
        if (name == NAMES[motive]) return static_cast<MotiveType>(motive);
    return MOTIVE_NONE;
}

}  // namespace Game::AI
