#pragma once
namespace Game {

// Registers the animated dolls: the entity extender "doll.human".
void RegisterAnimatedDoll();

}  // namespace Game
