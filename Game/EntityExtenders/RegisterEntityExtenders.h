#pragma once
// The registration of the world model's entity side: the class tags, the entity extenders and the
// properties, in the order of their subsystem. The host and the tests call it after the engine's
// registrations; calling it again changes nothing.
namespace Game {

void RegisterEntityExtenders();

}  // namespace Game
