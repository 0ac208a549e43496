#include "Game/SceneExtenders/RegisterSceneExtenders.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/NameManager.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/SceneExtenders/EntityOpacityHelper.h"
#include "Game/SceneExtenders/HealthManager.h"
#include "Game/SceneExtenders/InfrequentQuantCommands.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/SceneExtenders/InfrequentSections.h"
#include "Game/SceneExtenders/LootObserver.h"
#include "Game/SceneExtenders/MainTimersStorage.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/SceneExtenders/TemplesObserver.h"
#include "Game/SceneExtenders/TradepostsObserver.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Utility/SceneExtenderPlace.h"
#include "engine/scene/Aside.h"

namespace Game {

void RegisterSceneExtenders() {
    ClassifyEngineTunables();
    RegisterInfrequentQuantCommands();
    DaysCounter::RegisterDayLength();
    RegisterHealthLockCommand();
    RegisterLootCommand();
    Utility::RegisterSceneExtender<DaysCounter>(1);
    Utility::RegisterSceneExtender<HealthManager>(0);
    Utility::RegisterSceneExtender<Utility::MainTimersStorage>(1);
    Utility::RegisterSceneExtender<LootObserver>(1);
    Utility::RegisterSceneExtender<TagsCollection>(1);
    Utility::RegisterSceneExtender<NameManager>(1);
    // The places temples and trading posts leave behind.
    TemplesObserver::RegisterTunables();
    TradepostsObserver::RegisterTunables();
    Utility::RegisterSceneExtender<TemplesObserver>(1);
    Utility::RegisterSceneExtender<TradepostsObserver>(1);
    // The watchdog of units left invisible outside the fog.
    EntityOpacityHelper::RegisterTunables();
    Utility::RegisterSceneExtender<EntityOpacityHelper>(1);
    // The place of the bot that plays the current player's kingdom when switched on; its own area
    // registers it (Game/KingdomAI/RegisterKingdomAI.h).
    Utility::KeepSceneExtenderPlace("kingdom_AI", 1);
    // The phases of the infrequent updates' game-time sections in a saved game.
    Utility::RegisterSceneExtender<InfrequentSections>(1);
    // A saved game read aside (engine/scene/Aside.h) neither joins the running game's infrequent
    // updates nor puts back its sections' phases.
    xScene::RegisterSetAside([] {
        InfrequentQuantManager* manager = InfrequentQuantManager::Instance();
        InfrequentQuantManager::SetInstance(nullptr);
        return [manager] { InfrequentQuantManager::SetInstance(manager); };
    });
}

}  // namespace Game
