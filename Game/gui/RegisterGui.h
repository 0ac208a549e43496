#pragma once
namespace Game {

// Registers what the front end brings before the application runs: the page class "main_page"
// and the scene extender "pansiel_extender".
void RegisterGui();

}  // namespace Game
