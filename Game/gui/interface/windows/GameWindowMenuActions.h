#pragma once
// The actions of the main game window's dynamic menu buttons (GameWindowMenus.h), registered by
// name (RegisterGameWindowActions). A "Check" action runs on every menu refresh with the
// button's offer in its "userdata" parameter and sets the button's "visible", "active" and price
// text; the other actions run on a click and read the clicked button's user data from the
// control-group manager.
//
//   castle build item:   CheckBuildAvailableAction / CastleMenuItemClickAction (cancel: CastleMenuBuildCancelAction)
//   zone build item:     CheckBuildInZoneAction / BuildInZoneAction
//   building upgrade:    CheckBuildUpgradebleAction / BuildUpgradeAction
//   recruit item:        CheckRecruitAction / RecruitHeroAction
//   invention item:      CheckInventionAction / InventAction
//   building spell:      CheckActivateBuildSpellAction / ActivateBuildSpellAction, the magic tower's
//                        CheckActivateMTowerAction / ActivateMTowerAction, and the invention that
//                        becomes a spell: CheckBuildSpellAction / BuildSpellAction
//   unit upgrade item:   CheckUpgradeUnitAction / UpgradeUnitAction
#include "Game/gui/interface/windows/NamedGuiAction.h"

namespace Game::Ui {

TARVANE_NAMED_GUI_ACTION(RecruitHeroAction)
TARVANE_NAMED_GUI_ACTION(BuildUpgradeAction)
TARVANE_NAMED_GUI_ACTION(ActivateMTowerAction)
TARVANE_NAMED_GUI_ACTION(CheckActivateMTowerAction)
TARVANE_NAMED_GUI_ACTION(ActivateBuildSpellAction)
TARVANE_NAMED_GUI_ACTION(CheckActivateBuildSpellAction)
TARVANE_NAMED_GUI_ACTION(CastleMenuItemClickAction)
TARVANE_NAMED_GUI_ACTION(CastleMenuBuildCancelAction)
TARVANE_NAMED_GUI_ACTION(CheckBuildAvailableAction)
TARVANE_NAMED_GUI_ACTION(CheckBuildUpgradebleAction)
TARVANE_NAMED_GUI_ACTION(CheckRecruitAction)
TARVANE_NAMED_GUI_ACTION(CheckInventionAction)
TARVANE_NAMED_GUI_ACTION(CheckBuildSpellAction)
TARVANE_NAMED_GUI_ACTION(InventAction)
TARVANE_NAMED_GUI_ACTION(BuildSpellAction)
TARVANE_NAMED_GUI_ACTION(BuildInZoneAction)
TARVANE_NAMED_GUI_ACTION(CheckBuildInZoneAction)
TARVANE_NAMED_GUI_ACTION(UpgradeUnitAction)
TARVANE_NAMED_GUI_ACTION(CheckUpgradeUnitAction)


// The selected building's upgrade offer (hidden while no upgrade query exists).
int SelectedUpgradeOffer(float& price);
// Issues the building upgrade of the selected building (BuildUpgradeAction's step).
void UpgradeSelectedBuilding();
// Buys the selected ready building's first temporary action for the current kingdom.
void BuySelectedBuildingSpell(bool queued);

}  // namespace Game::Ui
