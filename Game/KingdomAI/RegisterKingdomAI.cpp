/*
 * Registers the bot's tunables first, then fills the scene extender place with its class.
 */
#include "Game/KingdomAI/RegisterKingdomAI.h"

#include "Game/KingdomAI/KingdomAI.h"
#include "Game/Utility/SceneExtenderPlace.h"

namespace Game {

void RegisterKingdomAI() {
    KingdomAI::RegisterTunables();
    Utility::FillSceneExtenderPlace<KingdomAI>();
}

}  // namespace Game
