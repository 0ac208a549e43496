#pragma once
namespace Game {

// The sound logic's registration: the scene extenders "musicstorer", "sound_scene_valid_listener",
// "sound_scene_valid_listener_instant_snd", "sound_scene_valid_listener_gui_fixer" and
// "ask_manager", the console commands, the music requests' flag "scene", and the entity extenders
// "sound" (with its entity predicate) and "snd_props", then the sound page "sound_page" with its
// command "zqSound". Calling it again changes nothing.
void RegisterSound();

namespace Sound {

// The part of it that entities need: the extenders "sound" (with its entity predicate) and
// "snd_props", which the sample's units and buildings name (tests of other areas that load the
// sample call it).
void RegisterEntitySounds();

}  // namespace Sound

}  // namespace Game
