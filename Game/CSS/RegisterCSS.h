#pragma once
namespace Game {

// The cut scenes: the scene extenders "css_manager" and "screen_fader" and the linked camera player, their tunables and their
// console commands and script atoms, and the render layer "pp_css_layer" that draws the curtain.
void RegisterCSS();

}  // namespace Game
