#pragma once
// The magic's registrations: the scene extender "culldown_manager".

namespace Game {

void RegisterMagic();

}  // namespace Game
