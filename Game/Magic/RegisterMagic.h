#pragma once
// The magic's registrations: the scene extenders "culldown_manager", "zq_wands" and
// "zqcursorloader", the magic cursor's console commands "zqCursorDigit" and "zqCursorAlphaMul"
// (local display: free in a multiplayer game too), and the preload "MagicFXs" (called before the
// application's registrations, so it is the first preload).

namespace Game {

void RegisterMagic();

}  // namespace Game
