/*
 * Translates between entity sound event ids and their names through one table indexed by id.
 */
#include "Game/Sound/SoundEventName.h"

#include "Game/Sound/NameTable.h"

namespace Game::Sound {

namespace {

// The order must follow SoundEventId, because the id is the index. A missing name at the end would
// leave a null pointer there.
constexpr const char* kSoundEventNames[SE_COUNT] = {
    "GENERIC",
    "MOTIVE_WORK",
    "MOTIVE_LAZY",
    "MOTIVE_SAFE",
    "BUILDING_ONE_PAST_ILL",
    "BUILDING_ONE_TO_FULL",
    "BUILDING_DESTROIED",
    "BUILDING_IS_BUILDING",
    "MATERIAL_HIT",
    "BUILDING_BUILDING_IS_SELECTED",
    "BUILDING_READY_IS_SELECTED",
    "ANIM_REACH_FRAME",
    "BUILDING_PEOPLE_AMBIENT",
    "CHEST_OPENING",
    "BUILDING_75_LIVE",
    "BUILDING_50_LIVE",
    "BUILDING_25_LIVE",
    "CARAVAN_EXITED",
    "CARAVAN_ARRIVED",
};

}  // namespace

// Ids outside 0 to 18 give "" instead of reading past the table.
const char* SoundEventName(int event) { return event >= 0 && event < SE_COUNT ? kSoundEventNames[event] : ""; }

int SoundEventByName(std::string_view name) { return FindNameIgnoringCase(kSoundEventNames, name); }

}  // namespace Game::Sound
