/*
 * Sets up the engine's option groups and hands over one sound options object.
 */
#include "engine/dda/RegisterOptions.h"

#include <memory>

#include "engine/dda/AudioOptions.h"
#include "engine/dda/Options.h"

namespace xDda {

void RegisterOptions() {
    eOptions::Group("video");
    eOptions::eGroup& audio = eOptions::Group("audio");
    for (eOptions::eParameter* parameter : audio.Parameters()) {
        // One is already there, so a repeated call adds no second.
        if (dynamic_cast<eAudioOptions*>(parameter)) return;
    }
    eOptions::Keep(std::make_unique<eAudioOptions>());
}

}  // namespace xDda
