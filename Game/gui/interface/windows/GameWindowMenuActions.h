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
#include "GUI/SystemLevel/Actions/Action.h"

namespace Game::Ui {

#define TARVANE_GAME_WINDOW_MENU_ACTION(Name)                                                                          \
    class Name : public GUI::Action {                                                                                  \
    public:                                                                                                            \
        static constexpr const char* kName = #Name;                                                                    \
        Name() : GUI::Action(true) { m_name = kName; }                                                                 \
        void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,        \
                           const GUI::InputEvent* event) override;                                                     \
    };

TARVANE_GAME_WINDOW_MENU_ACTION(RecruitHeroAction)
TARVANE_GAME_WINDOW_MENU_ACTION(BuildUpgradeAction)
TARVANE_GAME_WINDOW_MENU_ACTION(ActivateMTowerAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CheckActivateMTowerAction)
TARVANE_GAME_WINDOW_MENU_ACTION(ActivateBuildSpellAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CheckActivateBuildSpellAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CastleMenuItemClickAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CastleMenuBuildCancelAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CheckBuildAvailableAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CheckBuildUpgradebleAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CheckRecruitAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CheckInventionAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CheckBuildSpellAction)
TARVANE_GAME_WINDOW_MENU_ACTION(InventAction)
TARVANE_GAME_WINDOW_MENU_ACTION(BuildSpellAction)
TARVANE_GAME_WINDOW_MENU_ACTION(BuildInZoneAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CheckBuildInZoneAction)
TARVANE_GAME_WINDOW_MENU_ACTION(UpgradeUnitAction)
TARVANE_GAME_WINDOW_MENU_ACTION(CheckUpgradeUnitAction)


// The selected building's upgrade offer (hidden while no upgrade query exists).
int SelectedUpgradeOffer(float& price);
// Issues the building upgrade of the selected building (BuildUpgradeAction's step).
void UpgradeSelectedBuilding();
// Buys the selected ready building's first temporary action for the current kingdom.
void BuySelectedBuildingSpell(bool queued);

}  // namespace Game::Ui
