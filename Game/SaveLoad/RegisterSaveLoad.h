#pragma once

namespace Game {

// Saved games and their pictures: the scene extenders "save_map_minimap" and "user_actions" (with
// its saved block's check); the tunables
// "zqMinimapSaveDisable", "lastSingleSaveName" and "lastCampaignSaveName"; the console commands
// "zqSaveMinimap", "zqMakeScreenshot", "zqSaveGame", "zqLoadGame", "zqDeleteSave",
// "zqDumpSavesList" and "zqShowAllSaves". Once per process (again changes nothing).
void RegisterSaveLoad();

}  // namespace Game
