#include "Game/Kingdoms/RegisterKingdoms.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/KingdomSettingsAction.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/ProhibitedBuildingsNations.h"

namespace Game {

void RegisterKingdoms() {
    Utility::RegisterSceneExtender<Kingdoms>(1);
    KingdomSettingsAction::RegisterAll();
    // After the kingdoms: its lists follow the kingdoms' events.
    Utility::RegisterSceneExtender<ProhibitedBuildingsNations>(1);
}

}  // namespace Game
