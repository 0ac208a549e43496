#pragma once
// What reaches the main game window's event log from outside: the list's item action
// "EventLogPanel_ItemSelect" (a left click selects the entry whose id the item's "tag" holds) and
// the console command "eventLogVisible b" (true shows the log cleared, false hides it; a value
// that is no bool changes nothing). Only this peer's view changes.
#include "GUI/SystemLevel/Actions/Action.h"
#include "Game/Utility/ConsoleCommand.h"

namespace Game::Ui {

class EventLogPanel_ItemSelect : public GUI::Action {
public:
    static constexpr const char* kName = "EventLogPanel_ItemSelect";
    EventLogPanel_ItemSelect() : GUI::Action(true) { m_name = kName; }
    void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,
                       const GUI::InputEvent* event) override;
};

// The item's "tag": the action parameter when given, else the item component's property.
std::string ItemTag(const GUI::Action& action, const GUI::BaseComponent* component);
// The action parameter "selection_type"; empty when the action was run without parameters.
std::string ItemSelectionType(const GUI::Action& action);

}  // namespace Game::Ui

namespace xConsole {

class eAtom_eventLogVisible : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
