/*
 * Ties the shared program list to the mission's load and store: only the mission place carries
 * programs, and listeners are told once they have been read.
 */
#include "Game/Spawn/Programs/SpawnProgramCollection.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Reader.h"

namespace Game {

SpawnProgramCollection* SpawnProgramCollection::Get() { return Utility::FindSceneExtender<SpawnProgramCollection>(); }

const xScene::eExtender::eIR_Info& SpawnProgramCollection::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<SpawnProgramCollection>();
}

void SpawnProgramCollection::LoadFrom(xIo::xSdl::eReader& reader, int place) {
    if (place != xScene::PLACE_MISSION) {
        // The block is closed here too, so the reader moves past data of another place.
        reader.endb();
        return;
    }
    LoadPrograms(reader);
    reader.endb();
    // Sent after LoadPrograms has tagged the programs, so a listener finds them complete.
    eEvent(EV_PROGRAMS_LOADED).Send();
}

void SpawnProgramCollection::StoreTo(xIo::xSdl::eWriter& writer, int place) {
    if (place == xScene::PLACE_MISSION) StoreItems(writer);
}

}  // namespace Game
