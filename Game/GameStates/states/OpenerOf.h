#pragma once
// Who opened the saved-game list, read from the data of evLoadMissionDlg or evLoadCampaignDlg:
// 1 the menus or the strategic map, 0 a running mission. The menus send an integer, the in-game
// menu a bool (whether the strategic map is open, which makes it the map's list).
#include "Game/GameStates/BoolEventData.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace GameStates {

// `fallback` when the event carries neither.
inline int OpenerOf(const eEvent& event, int fallback) {
    if (const auto* number = event.DataAs<xScene::eIntEventData>()) return number->value;
    if (const auto* flag = event.DataAs<Game::BoolEventData>()) return flag->Value() ? 1 : 0;
    return fallback;
}

}  // namespace GameStates
