#pragma once
namespace Game {

// Registers the random tracery texture modifiers: the entity extender "zqtexmodmanager".
void RegisterTexMod();

}  // namespace Game
