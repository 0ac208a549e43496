#pragma once
// The interface actions that pass the entries and exits of list items, in layouts that name
// them, to the main game window's hint panel: "ControlList_MouseEnter" as a mouse entry
// of the item (44), "ControlList_MouseExit" as its exit (45).
#include "GUI/SystemLevel/Actions/Action.h"

namespace Game::Ui {

class ControlList_MouseEnter : public GUI::Action {
public:
    static constexpr const char* kName = "ControlList_MouseEnter";
    ControlList_MouseEnter() : GUI::Action(true) { m_name = kName; }
    void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,
                       const GUI::InputEvent* event) override;
};

class ControlList_MouseExit : public GUI::Action {
public:
    static constexpr const char* kName = "ControlList_MouseExit";
    ControlList_MouseExit() : GUI::Action(true) { m_name = kName; }
    void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,
                       const GUI::InputEvent* event) override;
};

// Registers both, in this order (interface start-up).
void RegisterHintPanelActions();

}  // namespace Game::Ui
