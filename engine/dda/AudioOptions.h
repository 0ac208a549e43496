#pragma once
// The engine's audio options: the volumes of its eight sound channels, in the option group
// "audio" (Options.h) as "music/main_music", "music/message", "music/log", "music/ambience",
// "sound/sfx", "sound/interface", "sound/voice" and "sound/environment". Each is a volume from 0
// to 1 (1 at start); another is not taken (xDda::ExchangeWithin: a file that holds one is refused).
//
// A volume is in force as soon as it is given (xService::Update, or an option file being read);
// after every change, and after the group applied its changes (ApplyChanges without cancel), the
// event 10020 tells the sound code to read the volumes again.
#include <array>
#include <string_view>

#include "engine/dda/Options.h"

constexpr int EV_AUDIO_OPTIONS_CHANGED = 10020;

class eAudioOptions : public eOptions::eParameter {
public:
    static constexpr int CHANNELS = 8;
    // The channels' paths inside the group, in the order they are declared.
    static const std::array<const char*, CHANNELS>& Paths();

    eAudioOptions();
    void Update() override;
    void ApplyChanges(bool cancel) override;

    // The channel's volume by its path inside the group ("sound/sfx"); -1 for no such channel.
    float Volume(std::string_view path) const;

private:
    std::array<float, CHANNELS> m_volumes;
};
