#pragma once
namespace Game {

// The cut scenes: the scene extenders "css_manager" and "screen_fader" and the linked camera player, their tunables and their
// console commands and script atoms, the render layer "pp_css_layer" that draws the curtain, and
// the level editor's camera tool "zq_camera_manager" with its bar's page "mission_editor/camera".
void RegisterCSS();

}  // namespace Game
