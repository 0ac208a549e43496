#pragma once
// The sound logic's console commands:
//   snd_updatesPerSec <n>        the engine's sound updates a second (1 for 0 or less), echoed
//                                as "snd_updatesPerSec: <n>";
//   zqSoundDuck <down> <restore> the ducking fade times, each clamped into [0.1, 7] seconds;
//   zqLogSoundDelay <seconds>    the quiet time after a log voice (0 for a negative value);
//   zqSound2DMaxCount <n>        the most two-dimensional sounds at a time (3 at start; nothing
//                                limits them by it yet).
// An argument that is not a number changes nothing.
namespace Game::Sound {

// The value "zqSound2DMaxCount" keeps, for the process.
int& Sound2DMaxCount();

void RegisterSoundConsoleCommands();

}  // namespace Game::Sound
