#include "Game/SceneExtenders/RegisterSceneExtenders.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/SceneExtenders/HealthManager.h"
#include "Game/SceneExtenders/InfrequentQuantCommands.h"
#include "Game/SceneExtenders/LootObserver.h"
#include "Game/SceneExtenders/MainTimersStorage.h"
#include "Game/SceneExtenders/MultiplayerTunable.h"
#include "Game/SceneExtenders/TagsCollection.h"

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
}

}  // namespace Game
