#pragma once
// The start-up step "Loading common sounds...": the catalogue's InitLoad, the audibility handler,
// the ducking table, and the music's Init with the mixer, in this order, on the objects the
// application installed (a missing one is passed over).
namespace Game::Sound {

void LoadCommonSounds();

}  // namespace Game::Sound
