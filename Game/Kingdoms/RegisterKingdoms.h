#pragma once
namespace Game {

// The kingdoms' registrations: the scene extender "kingdoms", the commands that change a
// kingdom's shared settings, and the prohibited lists ("prohibited_entities_nations").
void RegisterKingdoms();

}  // namespace Game
