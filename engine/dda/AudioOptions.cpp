/*
 * Holds eight volumes and exchanges them with the option store by name. Update opens each sublevel
 * in turn and offers its four channels, then sends at most one event for the whole pass. Paths and
 * m_volumes share one index, so their order must match.
 */
#include "engine/dda/AudioOptions.h"

#include "engine/core/Event.h"
#include "engine/dda/Declare.h"
#include "engine/dda/ExchangeWithin.h"

const std::array<const char*, eAudioOptions::CHANNELS>& eAudioOptions::Paths() {
    static const std::array<const char*, CHANNELS> paths = {"music/main_music", "music/message",   "music/log",
                                                             "music/ambience",   "sound/sfx",       "sound/interface",
                                                             "sound/voice",      "sound/environment"};
    return paths;
}

eAudioOptions::eAudioOptions() : eParameter("audio") { m_volumes.fill(1.0f); }

void eAudioOptions::Update() {
    bool changed = false;
    size_t channel = 0;
    for (const char* sublevel : {"music", "sound"}) {
        if (!xDda::SublevelBegin(sublevel)) {
            // A sublevel that does not open still uses up its four indices; without this, "sound"
            // would start at 0 instead of 4.
            channel += 4;
            continue;
        }
        for (int i = 0; i < 4; ++i, ++channel) {
            const std::string_view path = Paths()[channel];
            float& volume = m_volumes[channel];
            const float before = volume;
            // The name is the part after the slash, "log" for "music/log". An accepted value
            // counts as a change only if it differs.
            if (xDda::ExchangeWithin(path.substr(path.find('/') + 1), volume, 0.0f, 1.0f)) changed = changed || volume != before;
        }
        xDda::SublevelEnd();
    }
    if (changed) eEvent(EV_AUDIO_OPTIONS_CHANGED).Send();
}

void eAudioOptions::ApplyChanges(bool cancel) {
    if (!cancel) eEvent(EV_AUDIO_OPTIONS_CHANGED).Send();
}

float eAudioOptions::Volume(std::string_view path) const {
    for (size_t i = 0; i < m_volumes.size(); ++i) {
        if (path == Paths()[i]) return m_volumes[i];
    }
    return -1.0f;
}
