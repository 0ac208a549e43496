#pragma once
// The inventions' registrations: the scene extender "inventions" and the entity extender
// "laboratory".

namespace Game {

void RegisterInventions();

}  // namespace Game
