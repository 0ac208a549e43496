#pragma once

namespace Game {

// Saved games and their pictures: the scene extender "save_map_minimap"; the tunables
// "zqMinimapSaveDisable", "lastSingleSaveName" and "lastCampaignSaveName"; the console commands
// "zqSaveMinimap", "zqMakeScreenshot", "zqSaveGame", "zqLoadGame", "zqDeleteSave",
// "zqDumpSavesList" and "zqShowAllSaves". Once per process (again changes nothing).
void RegisterSaveLoad();

}  // namespace Game
