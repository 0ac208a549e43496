/*
 * Holds the name tables both unit change families share.
 */
#include "Game/TriggersSystem/Commands/Entity/UnitChangeCommand.h"

namespace Game::TriggerSystem {

namespace {

// The numbers are the SC_UnitChangeType values, so "name" is 3 although listed third; a null name
// ends each table.
const xEnumWithNames::ePair UNIT_CHANGE_TYPES[] = {{"raw", 0}, {"tag", 1}, {"name", 3}, {"zone", 2}, {nullptr, 0}};
const xEnumWithNames::ePair UNIT_CHANGE_MODES[] = {{"add", 0}, {"remove", 1}, {nullptr, 0}};

}  // namespace

const xEnumWithNames::ePair* UnitChangeTypeNames() { return UNIT_CHANGE_TYPES; }
const xEnumWithNames::ePair* UnitChangeModeNames() { return UNIT_CHANGE_MODES; }

}  // namespace Game::TriggerSystem
