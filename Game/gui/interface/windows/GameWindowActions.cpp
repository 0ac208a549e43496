#include "Game/gui/interface/windows/GameWindowActions.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/gui/interface/windows/GameWindowMenuActions.h"

namespace Game::Ui {

// In the window's registration order; the actions that are not menu items come in their rows.
void RegisterGameWindowActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new RecruitHeroAction);
    actions.RegisterAction(new BuildUpgradeAction);
    actions.RegisterAction(new ActivateMTowerAction);
    actions.RegisterAction(new CheckActivateMTowerAction);
    actions.RegisterAction(new ActivateBuildSpellAction);
    actions.RegisterAction(new CheckActivateBuildSpellAction);
    actions.RegisterAction(new CastleMenuItemClickAction);
    actions.RegisterAction(new CastleMenuBuildCancelAction);
    actions.RegisterAction(new CheckBuildAvailableAction);
    actions.RegisterAction(new CheckBuildUpgradebleAction);
    actions.RegisterAction(new CheckRecruitAction);
    actions.RegisterAction(new CheckInventionAction);
    actions.RegisterAction(new CheckBuildSpellAction);
    actions.RegisterAction(new InventAction);
    actions.RegisterAction(new BuildSpellAction);
    actions.RegisterAction(new BuildInZoneAction);
    actions.RegisterAction(new CheckBuildInZoneAction);
    actions.RegisterAction(new UpgradeUnitAction);
    actions.RegisterAction(new CheckUpgradeUnitAction);
}

}  // namespace Game::Ui
