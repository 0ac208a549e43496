/*
 * Connects saved games, their pictures, the game's options and the mission statistics to the
 * engine. Everything happens in one function, which registers scene extenders, a check of a saved
 * block, tunables, console commands, the option group and the enumeration name tables.
 */
#include "Game/SaveLoad/RegisterSaveLoad.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SaveLoad/LastSaveNames.h"
#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/SaveLoad/GameStatistic.h"
#include "Game/SaveLoad/MiniMap.h"
#include "Game/SaveLoad/OptionCommands.h"
#include "Game/SaveLoad/OptionValues.h"
#include "Game/SaveLoad/PendingUserActions.h"
#include "Game/SaveLoad/PrintGameStatisticCommand.h"
#include "Game/SaveLoad/SaveCommands.h"
#include "Game/SaveLoad/SceneSaveMiniMapListener.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/scene/SavedBlockChecks.h"

namespace Game {

void RegisterSaveLoad() {
    Utility::RegisterSceneExtender<SaveLoad::SceneSaveMiniMapListener>(1);
    Utility::RegisterSceneExtender<SaveLoad::PendingUserActions>(1);
    // The check is tied to the extender by the block's name and reads with the same function as
    // its LoadFrom. It runs before the running scene closes, so a faulty block is refused while
    // there is still a game to return to.
    xScene::RegisterSceneBlockCheck(SaveLoad::PendingUserActions::NAME, &SaveLoad::PendingUserActions::CheckSavedBlock);
    // The saves' pictures and the profile's last saves are this player's.
    LocalTunable(SaveLoad::MinimapSaveDisabled());
    LocalTunable(SaveLoad::LastSingleSaveName());
    LocalTunable(SaveLoad::LastCampaignSaveName());
    Utility::RegisterConsoleCommand<SaveLoad::eAtom_zqSaveMinimap>("zqSaveMinimap");
    Utility::RegisterConsoleCommand<SaveLoad::eAtom_zqMakeScreenshot>("zqMakeScreenshot");
    Utility::RegisterConsoleCommand<SaveLoad::eAtom_zqSaveGame>("zqSaveGame");
    Utility::RegisterConsoleCommand<SaveLoad::eAtom_zqLoadGame>("zqLoadGame");
    Utility::RegisterConsoleCommand<SaveLoad::eAtom_zqDeleteSave>("zqDeleteSave");
    Utility::RegisterConsoleCommand<SaveLoad::eAtom_zqDumpSavesList>("zqDumpSavesList");
    Utility::RegisterConsoleCommand<SaveLoad::eAtom_zqShowAllSaves>("zqShowAllSaves");
    // The game's option group joins the engine's, once for the process.
    if (!eOptions::FindGroup("game_specific")) static eGameOptions gameOptions;
    // Pack and Unpack reach the tables without this call; it serves code that looks names up
    // through xEnumWithNames::eTable.
    Options::RegisterValueTables();
    Utility::RegisterConsoleCommand<eAtom_zqFlagShowEmote>("zqFlagShowEmote");
    Utility::RegisterSceneExtender<GameStatistic>(1);
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqPrintGameStatistic>("zqPrintGameStatistic");
}

}  // namespace Game
