#pragma once
namespace Game {

// The kingdoms' registrations: the scene extender "kingdoms".
void RegisterKingdoms();

}  // namespace Game
