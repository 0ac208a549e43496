#pragma once
// The registration of the world model's scene side: its console commands and its scene extenders,
// in the order of their subsystem. The host and the tests call it after the engine's registrations
// (xScene::RegisterScene) and after Game::RegisterEntityExtenders; calling it again changes nothing.
// It classes the engine's tunables registered before it as local (MultiplayerTunable.h).
// It keeps the kingdom bot's place, which Game::RegisterKingdomAI fills (SceneExtenderPlace.h).
namespace Game {

void RegisterSceneExtenders();

}  // namespace Game
