#pragma once
// The three check buttons of the main game window's selection panel: the characteristics with the
// visitors list, the visitors, and the default rewards. Each action ignores what fired it and
// calls the panel of the main game window.
#include "GUI/SystemLevel/Actions/Action.h"

namespace Game::Ui {

class EntityInfoPanel;

// An action that runs one operation of the main game window's selection panel.
class EntityInfoButtonAction : public GUI::Action {
public:
    using Operation = void (EntityInfoPanel::*)();
    EntityInfoButtonAction(const char* name, Operation operation) : GUI::Action(true), m_operation(operation) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;

private:
    Operation m_operation;
};

class BuildTTXClickAction : public EntityInfoButtonAction {
public:
    static constexpr const char* kName = "BuildTTXClickAction";
    BuildTTXClickAction();
};

class BuildVisitorClickAction : public EntityInfoButtonAction {
public:
    static constexpr const char* kName = "BuildVisitorClickAction";
    BuildVisitorClickAction();
};

class BuildRewardsClickAction : public EntityInfoButtonAction {
public:
    static constexpr const char* kName = "BuildRewardsClickAction";
    BuildRewardsClickAction();
};

// "BuildTTXClickAction", "BuildVisitorClickAction", "BuildRewardsClickAction", in this order.
void RegisterEntityInfoActions();

}  // namespace Game::Ui
