#pragma once
// The one entry of the game: makes the scene-loading detector on its first call (it lives to the
// end of the process), then runs the application's main loop (Init, frames until it quits,
// Done). An exception that escapes the loop is shown in a box titled "Error"; a standard
// exception then lets App_Run return, any other ends the process with exit code 1.
extern "C" void App_Run(void* instance);
