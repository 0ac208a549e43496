#include "Game/GameStates/RegisterGameStates.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/GameStates/AfterMatchMultiplayerManager.h"
#include "Game/GameStates/AfterMatchUserAction.h"
#include "engine/net/UserActionFactory.h"

namespace Game {

void RegisterGameStates() {
    const UserActionFactory* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    if (!factory || !factory->Has(AfterMatchUserAction::NAME))
        RegisterUserAction<AfterMatchUserAction>(AfterMatchUserAction::NAME, "class Game::AfterMatchUserAction");
    Utility::RegisterSceneExtender<AfterMatchMultiplayerManager>(1);
}

}  // namespace Game
