#pragma once
// The interface actions of the main game window's entity list, registered in this order by
// RegisterEntityListActions: EntityListPanel_Show (toggles the panel, opening on the heroes),
// EntityListPanel_ShowAllHero, _ShowInHouse, _ShowLocalGoods, _ShowParty (open on that list),
// EntityListPanel_PartyItemSelect (a left click on a party selects its first member),
// EntityListPanel_EntityItemSelect (a left click selects the item's entity or casts the aimed
// spell at it; a right click drops the aimed spell or opens the entity's card),
// EntityListPanel_EntityMouseEnter and _EntityMouseExit (the spell's target preview and the hint;
// while the lords transfer window is open, whose lists use the same rows, only that window's hint:
// a stored lord's row is shown through a hero the window makes for it).
// A layout whose panel "width" is no int is reported once and leaves the panel as it was.
#include "Game/gui/interface/windows/NamedGuiAction.h"

namespace Game::Ui {

TARVANE_NAMED_GUI_ACTION(EntityListPanel_Show)
TARVANE_NAMED_GUI_ACTION(EntityListPanel_ShowAllHero)
TARVANE_NAMED_GUI_ACTION(EntityListPanel_ShowInHouse)
TARVANE_NAMED_GUI_ACTION(EntityListPanel_ShowLocalGoods)
TARVANE_NAMED_GUI_ACTION(EntityListPanel_ShowParty)
TARVANE_NAMED_GUI_ACTION(EntityListPanel_PartyItemSelect)
TARVANE_NAMED_GUI_ACTION(EntityListPanel_EntityItemSelect)
TARVANE_NAMED_GUI_ACTION(EntityListPanel_EntityMouseEnter)
TARVANE_NAMED_GUI_ACTION(EntityListPanel_EntityMouseExit)


void RegisterEntityListActions();

}  // namespace Game::Ui
