#pragma once
// The registration of the kingdom bot: its tunables and the entity flag it reads, and its class in
// the place the world model's scene extenders keep for it (between the opacity watchdog and the
// infrequent sections, Game/Utility/SceneExtenderPlace.h). The host calls it right after
// Game::RegisterSceneExtenders, where the bot's registration always stood, so the tunables and
// flags keep their order too; calling it again changes nothing.
namespace Game {

void RegisterKingdomAI();

}  // namespace Game
