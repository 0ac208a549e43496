#pragma once
namespace Game {

// The sound logic's registration: the scene extenders "musicstorer", "sound_scene_valid_listener"
// and "sound_scene_valid_listener_instant_snd", the console commands, and the music requests'
// flag "scene". Calling it again changes nothing.
void RegisterSound();

}  // namespace Game
