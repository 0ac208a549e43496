/*
 * Enters the kingdoms' scene extenders, saved-block check, settings actions, entity extender,
 * console command and editor in their registries with one call. It keeps no state of its own.
 * Kingdoms comes first because ProhibitedBuildingsNations handles event ids that Kingdoms defines;
 * keep that order when adding a registration.
 */
#include "Game/Kingdoms/RegisterKingdoms.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/CheatMoneyGenerator.h"
#include "Game/Kingdoms/KingdomSettingsAction.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/KingdomsEditor.h"
#include "Game/Kingdoms/ProhibitedBuildingsNations.h"
#include "Game/Kingdoms/TreasureKeeperExtender.h"
#include "engine/scene/SavedBlockChecks.h"

namespace Game {

void RegisterKingdoms() {
    Utility::RegisterSceneExtender<Kingdoms>(1);
    xScene::RegisterSceneBlockCheck(Kingdoms::NAME, &Kingdoms::CheckSavedBlock);
    KingdomSettingsAction::RegisterAll();
    // After the kingdoms: its lists follow the kingdoms' events.
    Utility::RegisterSceneExtender<ProhibitedBuildingsNations>(1);
    // The money of things in the world.
    Utility::RegisterEntityExtender<TreasureKeeperExtender>();
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqCheatMoneyGenaratorMulti>("zqCheatMoneyGenaratorMulti");
    Trading::RegisterKingdomsEditor();
}

}  // namespace Game
