#pragma once
// The song a music argument names, as the music object knows it: the resource path without its
// extension ("/music/main_theme" plays "/music/main_theme.mp3"). The argument is made a resource
// name first (lower case, '/' for '\'), so "Music\Main_Theme", "/music/main_theme.mp3" (what the
// editor's list offers) and a bare "main_theme" (taken from the music folder) name one song. An
// empty argument is the empty song.
#include <string_view>

#include "engine/core/Tag.h"

namespace Game::TriggerSystem {

inline constexpr const char* MUSIC_FOLDER = "/music/";

eTag MusicSongKey(std::string_view music);

}  // namespace Game::TriggerSystem
