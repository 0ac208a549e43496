#include "Game/SaveLoad/RegisterSaveLoad.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SaveLoad/LastSaveNames.h"
#include "Game/SaveLoad/MiniMap.h"
#include "Game/SaveLoad/SaveCommands.h"
#include "Game/SaveLoad/SceneSaveMiniMapListener.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"

namespace Game {

namespace {

template <class T>
void RegisterCommand(const char* name) {
    xConsole::StaticBase().AtomRegister(name, []() -> xScript::eAtom* { return new T; });
}

}  // namespace

void RegisterSaveLoad() {
    Utility::RegisterSceneExtender<SaveLoad::SceneSaveMiniMapListener>(1);
    SaveLoad::MinimapSaveDisabled();
    SaveLoad::LastSingleSaveName();
    SaveLoad::LastCampaignSaveName();
    RegisterCommand<SaveLoad::eAtom_zqSaveMinimap>("zqSaveMinimap");
    RegisterCommand<SaveLoad::eAtom_zqMakeScreenshot>("zqMakeScreenshot");
    RegisterCommand<SaveLoad::eAtom_zqSaveGame>("zqSaveGame");
    RegisterCommand<SaveLoad::eAtom_zqLoadGame>("zqLoadGame");
    RegisterCommand<SaveLoad::eAtom_zqDeleteSave>("zqDeleteSave");
    RegisterCommand<SaveLoad::eAtom_zqDumpSavesList>("zqDumpSavesList");
    RegisterCommand<SaveLoad::eAtom_zqShowAllSaves>("zqShowAllSaves");
}

}  // namespace Game
