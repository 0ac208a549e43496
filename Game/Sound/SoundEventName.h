#pragma once
// The entity sound events: what happens to an entity that the sound logic may hear (a building
// selected, burning down past a health mark, people inside; a chest opened; a blow landing). Game
// code raises them through the entry points of EntitySoundEvent.h; sound groups bind sounds to them
// (eSound.h). Ids are fixed: definitions and the sound debug page name them by SoundEventName.
#include <string_view>

namespace Game::Sound {

enum SoundEventId : int {
    SE_GENERIC = 0,
    SE_MOTIVE_WORK = 1,
    SE_MOTIVE_LAZY = 2,
    SE_MOTIVE_SAFE = 3,
    SE_BUILDING_ONE_PAST_ILL = 4,
    SE_BUILDING_ONE_TO_FULL = 5,
    SE_BUILDING_DESTROIED = 6,
    SE_BUILDING_IS_BUILDING = 7,
    SE_MATERIAL_HIT = 8,
    SE_BUILDING_BUILDING_IS_SELECTED = 9,
    SE_BUILDING_READY_IS_SELECTED = 10,
    SE_ANIM_REACH_FRAME = 11,
    SE_BUILDING_PEOPLE_AMBIENT = 12,
    SE_CHEST_OPENING = 13,
    SE_BUILDING_75_LIVE = 14,
    SE_BUILDING_50_LIVE = 15,
    SE_BUILDING_25_LIVE = 16,
    SE_CARAVAN_EXITED = 17,
    SE_CARAVAN_ARRIVED = 18,
    SE_COUNT = 19
};

// "GENERIC" ... "CARAVAN_ARRIVED"; "" for an id without a name.
const char* SoundEventName(int event);
// The id of a name, compared without regard to case (stored names are lower case); -1 for none.
int SoundEventByName(std::string_view name);

}  // namespace Game::Sound
