#pragma once
// The main game window's GUI actions, registered by name once by the interface's action
// registration (RegisterGUIActions): its 33 actions in the window's order - the menu items'
// (GameWindowMenuActions.h) and these, which are not menu items:
//   OpenIngameMenuAction            the in-game menu opens
//   SelectMyCastleAction            the current kingdom's castle is selected
//   CreateFlagAction                the flag control starts from the clicked flag button
//   SetFlagCostAction               the selected flag's reward back to its default
//   DeleteFlagAction                the current kingdom's order on the selected flag withdrawn
//   FocusOnFlagTargetAction         the flagged entity selected
//   FocusCameraOnSelectionAction    a cast at the selection while a spell is aimed, else the camera
//   CheckFlagHasTargetAction        "visible": the selection's flag has an attack or protect entry
//   CheckMoneyAction                "active": the current kingdom holds the "userdata" gold
//   IncreaseFlagRewardAction        the selected flag's reward raised by the clicked "userdata"
//   SelectedEntityMouseExitAction / SelectedEntityMouseEnterAction   the spell's hovered target
//   CheckGraveyardResurrectAction   "active": the current kingdom has dead heroes
//   GraveyardResurrectAction        the graveyard panel opens on the selected building
#include <string>

#include "GUI/SystemLevel/Actions/Action.h"
#include "Game/gui/interface/windows/GameWindowMenuActions.h"

namespace Game::Ui {

TARVANE_NAMED_GUI_ACTION(OpenIngameMenuAction)
TARVANE_NAMED_GUI_ACTION(SelectMyCastleAction)
TARVANE_NAMED_GUI_ACTION(CreateFlagAction)
TARVANE_NAMED_GUI_ACTION(SetFlagCostAction)
TARVANE_NAMED_GUI_ACTION(DeleteFlagAction)
TARVANE_NAMED_GUI_ACTION(FocusOnFlagTargetAction)
TARVANE_NAMED_GUI_ACTION(FocusCameraOnSelectionAction)
TARVANE_NAMED_GUI_ACTION(CheckFlagHasTargetAction)
TARVANE_NAMED_GUI_ACTION(CheckMoneyAction)
TARVANE_NAMED_GUI_ACTION(IncreaseFlagRewardAction)
TARVANE_NAMED_GUI_ACTION(SelectedEntityMouseExitAction)
TARVANE_NAMED_GUI_ACTION(SelectedEntityMouseEnterAction)
TARVANE_NAMED_GUI_ACTION(CheckGraveyardResurrectAction)
TARVANE_NAMED_GUI_ACTION(GraveyardResurrectAction)

// A decimal integer as the actions read their user data: optional leading blanks and sign, then
// the leading digits; 0 when there are none (values past the int range are clamped).
int ParseLeadingInt(const std::string& text);

void RegisterGameWindowActions();

}  // namespace Game::Ui
