#include "Game/GameStates/RegisterGameStates.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/GameStates/AfterMatchMultiplayerManager.h"
#include "Game/GameStates/AfterMatchUserAction.h"
#include "Game/GameStates/DisconnectEventData.h"
#include "Game/GameStates/states/GameStateMainMenu.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/gui/MultiplayerMissionInfo.h"
#include "engine/net/Replies.h"
#include "engine/net/UserActionFactory.h"

namespace Game {

void RegisterGameStates() {
    const UserActionFactory* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    if (!factory || !factory->Has(AfterMatchUserAction::NAME))
        RegisterUserAction<AfterMatchUserAction>(AfterMatchUserAction::NAME, "class Game::AfterMatchUserAction");
    Utility::RegisterSceneExtender<AfterMatchMultiplayerManager>(1);
    // The library's failure texts (7100052) carry the game's payload: one that no window shows
    // steps the game back (evBack) with the text.
    Multiplayer::SetConnectionMessageMaker([](const string& text) { return std::make_unique<DisconnectEventData>(text); });
    // A host lets players take only the human-player kingdoms of its session's mission.
    Multiplayer::SetMissionKingdomsReader(&Ui::ReadMissionKingdoms);
    // The main menu's videos: presentation only.
    LocalTunable(GameStates::GameStateMainMenu::PlayStartupVideo());
    LocalTunable(GameStates::GameStateMainMenu::IdleVideoPeriod());
}

}  // namespace Game
