#pragma once
// The game's music player: one MusicChannel per engine music channel ("main_music", "ambience",
// "message", "log", in the engine's order), driven by the engine's events:
//   10018 (once a frame)   every channel's Update, its activity to the ducking mixer, the mixer's
//                          Update;
//   10019 {bool, handle}   a finished track (bool true) ends that channel's song;
//   10020                  the mixer re-reads the volume options;
//   13058                  the ambience goes quiet with the scene.
// The application creates one, empty, and installs it as Instance(); the start-up calls Init.
#include <string>

#include "Game/Sound/MusicChannel.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Eventable.h"

namespace Game::Sound {

class DuckingMixer;

class ZQMusic : public eEventable {
public:
    static constexpr int MAX_CHANNELS = 4;
    using Channels = StackArray<MusicChannel, MAX_CHANNELS>;

    ZQMusic();
    // Unsubscribes the voice notifier and the log logic from the sound update.
    ~ZQMusic() override;

    static ZQMusic* Instance();
    static void SetInstance(ZQMusic* instance);

    // Subscribes, makes a channel per engine channel, loads the mixer's ducking table and applies
    // the volume options, and subscribes the voice notifier and the log logic.
    void Init(DuckingMixer* mixer);
    // The channel of that tag, else the first; null without channels.
    MusicChannel* FindChannel(const eTag& tag);
    Channels& GetChannels() { return m_channels; }
    DuckingMixer* Mixer() const { return m_mixer; }

    void HandleEvent(const eEvent& event) override;

    // "<tag>=<song or X> x|V  <pause left>; " per channel.
    void GetChannelsDebugText(std::string& out) const;
    void GetDuckingDebugText(std::string& out) const;

private:
    void SoundUpdate(float dt);

    Channels m_channels;
    DuckingMixer* m_mixer = nullptr;
};

}  // namespace Game::Sound
