#pragma once
namespace Game {

// The cut scenes: the scene extenders "css_manager" and "screen_fader" and the linked camera player, their tunables and their
// console commands and script atoms.
void RegisterCSS();

}  // namespace Game
