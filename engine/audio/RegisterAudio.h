#pragma once
namespace xAudio {

// The audio area's registration (after xCore::RegisterCore): declares the music manager
// (xMusic::eManager) as a global module of the group "app", which the application makes at its
// Init and destroys at its Done. Calling it again changes nothing.
void RegisterAudio();

}  // namespace xAudio
