#pragma once
// What one engine music channel plays: slot 0 of its songs is the single song, slots 1 and up the
// song list. After PlaySingle the channel plays slot 0 once, then the list from slot 1 over and
// over, each song followed by a random pause in [pausemin, pausemax] (local generator); a song
// that cannot start is skipped. A channel never started has playposi -1.
//
// The pause timer is a Fader used as a countdown. States: never started, waiting (timer running,
// nothing playing), playing (handle set), idle (nothing playing, no timer), which Update turns
// into waiting through Advance.
#include <string>

#include "Game/Sound/Fader.h"
#include "Game/Sound/MusicDesc.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"

namespace Game::Sound {

class MusicChannel {
public:
    // Slot 0 and a full song list (MusicList::MAX_SONGS) beside it.
    static constexpr int MAX_SONGS = MusicList::MAX_SONGS + 1;
    using Songs = StackArray<eTag, MAX_SONGS>;

    // Two empty song slots.
    MusicChannel();

    bool IsPlaying() const { return handle != -1; }
    // Slot 0 becomes the song; it starts once the current song has faded out. Nothing when slot 0
    // holds the same song with the same fades.
    void PlaySingle(const MusicDesc& desc);
    // The list becomes slots 1 and up; a single song playing keeps playing and the list follows.
    void SetList(const MusicList& list);
    // Fades the playing song out and starts the pause timer with the fade.
    void Stop();
    // The engine reports that a track ended.
    void OnMusicFinished(int finished);
    // Once a frame.
    void Update(float dt);
    // Starts the song at playposi when its file exists; a channel without that slot plays nothing.
    void StartCurrent();
    // Moves to the next slot and starts the pause before it.
    void Advance();

    // The song at playposi, or the empty tag when there is none.
    eTag CurrentSong() const;
    // Whether the channel differs from a new one (what the scene saves).
    bool DiffersFromNew() const;
    // Whether the pause timer differs from a new one's in value, target or time left.
    bool PauseDiffersFromNew() const;

    float fadein = 0.1f;
    float fadeout = 0.1f;
    float pausemin = 0.0f;
    float pausemax = 0.0f;
    Songs songs;
    eTag tag;
    int playposi = -1;
    Fader pause;
    int handle = -1;
    std::string path;
};

}  // namespace Game::Sound
