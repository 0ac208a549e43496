/*
 * Makes a dialog's three buttons visible and gives each its "#ui" text key, through one shared
 * object that is created on the first call and lives until the process ends.
 */
#include "Game/gui/interface/windows/LogicNewCampaing.h"

#include "GUI/SystemLevel/Messages/MessageSending.h"

namespace Game::Ui {

LogicNewCampaing& LogicNewCampaing::Instance() {
    static LogicNewCampaing instance;
    return instance;
}

void LogicNewCampaing::SetupButtons() {
    GUI::ChangeProperty("but_yes_visible", true);
    GUI::ChangeProperty("but_ok_visible", true);
    GUI::ChangeProperty("but_not_visible", true);
    GUI::ChangeProperty("but_yes", "text", "#uiCreate_hint");
    GUI::ChangeProperty("but_ok", "text", "#uiCampaignNewRenProf");
    GUI::ChangeProperty("but_not", "text", "#uiStdCancel");
}

}  // namespace Game::Ui
