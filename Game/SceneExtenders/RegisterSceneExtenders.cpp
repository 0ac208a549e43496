#include "Game/SceneExtenders/RegisterSceneExtenders.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SceneExtenders/InfrequentQuantCommands.h"
#include "Game/SceneExtenders/MainTimersStorage.h"

namespace Game {

void RegisterSceneExtenders() {
    RegisterInfrequentQuantCommands();
    Utility::RegisterSceneExtender<Utility::MainTimersStorage>(1);
}

}  // namespace Game
