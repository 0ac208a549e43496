#pragma once
// How the rest of the game starts and stops music: free functions on the application's ZQMusic
// (nothing without one).
//
//     Game::Sound::PlayDefault({eTag("/music/main_theme"), 1.0f, 2.0f});   // a single song
//     Game::Sound::PlayAmbience("/music/tavern");                         // ambience loop
//     Game::Sound::PlayForState(1 | 2);                                   // main music off
#include <string>

#include "Game/Sound/MusicDesc.h"

namespace Game::Sound {

inline constexpr const char* CHANNEL_MAIN = "main_music";
inline constexpr const char* CHANNEL_AMBIENCE = "ambience";
inline constexpr const char* CHANNEL_MESSAGE = "message";
inline constexpr const char* CHANNEL_LOG = "log";

// A single song on "main_music".
void PlayDefault(const MusicDesc& desc);
// A list of that one song on "main_music", no pauses.
void PlayTag(const eTag& tag);
void PlayList(const MusicList& list);
// A play list of 0 to 7 songs on "main_music" (mission scripts); a count outside that range is
// taken as the nearest end of it.
void PlayMainMusicList(const MusicList& list);
// A list of one song on "ambience"; an empty name silences the ambience.
void PlayAmbience(const std::string& name);
// By bits, in this order: 1 ends the main single song, 2 clears the main song list, 4 silences
// the ambience, 8 ends a voice message (and resets the voice notifier), 16 ends a log sound.
void PlayForState(int flags);
// Sends the sound update (10018) for a time during which frames do not run, one engine quant step
// (at least 0.0001 s) at a time, at most MAX_ADVANCE_UPDATES times.
inline constexpr int MAX_ADVANCE_UPDATES = 1000;
void AdvanceSoundTime(float seconds);

}  // namespace Game::Sound
