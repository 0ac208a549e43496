#pragma once
// The videos behind the main menu, shared by the menu states: the menu list
// ("/video/mainMenu.playlist", behind the menu and the single-mission screens) and the idle list
// ("/video/mainMenuIdle.playlist", when the menu has been left alone). A mission and the campaign
// map stop both.
#include "Game/gui/video/VideoPlayList.h"

namespace GameStates {

inline constexpr const char* kMenuPlayList = "/video/mainMenu.playlist";
inline constexpr const char* kMenuIdlePlayList = "/video/mainMenuIdle.playlist";
inline constexpr const char* kMainMenuMusic = "/music/main_menu_music";

Game::Ui::VideoPlayList& MenuPlayList();
Game::Ui::VideoPlayList& MenuIdlePlayList();
// Stops the menu list and the idle list.
void StopMenuVideos();

}  // namespace GameStates
