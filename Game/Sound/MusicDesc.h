#pragma once
// Requests to a music channel: a single song with its fade times, and a list of songs played in
// turn with a random pause between them. A song tag is a resource path without extension
// ("/music/tavern"); the file played is that path with ".mp3".
#include "engine/core/Tag.h"

namespace Game::Sound {

struct MusicDesc {
    eTag tag;
    float fadein = 0.1f;
    float fadeout = 0.1f;
};

struct MusicList {
    static constexpr int MAX_SONGS = 7;
    // -1 empties the channel's songs; 0 leaves one empty list slot; n (1 to 6) the first n tags.
    int count = 0;
    eTag songs[MAX_SONGS];
    float pausemax = 0.0f;
    float pausemin = 0.0f;
};

}  // namespace Game::Sound
