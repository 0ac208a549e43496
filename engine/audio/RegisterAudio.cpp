/*
 * Hands the global modules a factory for the music manager, under the id eManager::Get looks up.
 */
#include "engine/audio/RegisterAudio.h"

#include <memory>

#include "engine/audio/Music.h"

namespace xAudio {

void RegisterAudio() {
    eGlobalModule::Declare("app", xMusic::eManager::static_id,
                           []() -> std::unique_ptr<eGlobalModule> { return std::make_unique<xMusic::eManager>(); });
}

}  // namespace xAudio
