#pragma once
// The editor's check of a mission: event 7000398 asks every mission-script item that listens
// (the game's items with variants) to check itself - a name it holds that no longer exists is
// dropped with a warning. The editor sends it when a mission is checked (CheckMission) and when a
// level is saved (xScene::eManager::Store, before the save's own events); nothing else does.
namespace xHelper {

constexpr int EV_VALIDATE_MISSION_ITEMS = 7000398;

void CheckMission();

}  // namespace xHelper
