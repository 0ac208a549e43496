#pragma once
namespace Game {

// Registers what the front end brings before the application runs: the page class "main_page"
// and the scene extender "pansiel_extender", the video layers and the video's cursor tunable.
void RegisterGui();

}  // namespace Game
