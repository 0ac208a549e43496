#pragma once
namespace Game {

// The nationality's registration: the entity extender "entitynationality".
void RegisterNationality();

}  // namespace Game
