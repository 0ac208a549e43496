#pragma once
// The actions the buttons of the main menu and the campaign menu name, each registered under its
// own name: the plain ones send one state-machine event; "StartNewCampaignAction" first asks how
// to start when there is progress; "OpenCampaignMenuAction" opens the campaign menu.
namespace Game::Ui {

void RegisterMainMenuActions();

}  // namespace Game::Ui
