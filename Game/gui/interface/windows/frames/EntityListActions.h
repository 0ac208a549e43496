#pragma once
// The interface actions of the main game window's entity list, registered in this order by
// RegisterEntityListActions: EntityListPanel_Show (toggles the panel, opening on the heroes),
// EntityListPanel_ShowAllHero, _ShowInHouse, _ShowLocalGoods, _ShowParty (open on that list),
// EntityListPanel_PartyItemSelect (a left click on a party selects its first member),
// EntityListPanel_EntityItemSelect (a left click selects the item's entity or casts the aimed
// spell at it; a right click drops the aimed spell or opens the entity's card),
// EntityListPanel_EntityMouseEnter and _EntityMouseExit (the spell's target preview and the hint).
// A layout whose panel "width" is no int is reported once and leaves the panel as it was.
#include "GUI/SystemLevel/Actions/Action.h"

namespace Game::Ui {

#define TARVANE_ENTITY_LIST_ACTION(Name)                                                                              \
    class Name : public GUI::Action {                                                                                 \
    public:                                                                                                           \
        static constexpr const char* kName = #Name;                                                                   \
        Name() : GUI::Action(true) { m_name = kName; }                                                                \
        void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,       \
                           const GUI::InputEvent* event) override;                                                    \
    };

TARVANE_ENTITY_LIST_ACTION(EntityListPanel_Show)
TARVANE_ENTITY_LIST_ACTION(EntityListPanel_ShowAllHero)
TARVANE_ENTITY_LIST_ACTION(EntityListPanel_ShowInHouse)
TARVANE_ENTITY_LIST_ACTION(EntityListPanel_ShowLocalGoods)
TARVANE_ENTITY_LIST_ACTION(EntityListPanel_ShowParty)
TARVANE_ENTITY_LIST_ACTION(EntityListPanel_PartyItemSelect)
TARVANE_ENTITY_LIST_ACTION(EntityListPanel_EntityItemSelect)
TARVANE_ENTITY_LIST_ACTION(EntityListPanel_EntityMouseEnter)
TARVANE_ENTITY_LIST_ACTION(EntityListPanel_EntityMouseExit)

#undef TARVANE_ENTITY_LIST_ACTION

void RegisterEntityListActions();

}  // namespace Game::Ui
