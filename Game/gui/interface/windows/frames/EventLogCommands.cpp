/*
 * Leads outside requests to the event log of the existing main window. A row click arrives as an
 * action, passes the left-button test, has its tag turned into an entry id and ends in
 * SelectEntry, while the console command shows or hides the same panel. Both do nothing when no
 * main window exists.
 */
#include "Game/gui/interface/windows/frames/EventLogCommands.h"

#include <charconv>

#include "GUI/SystemLevel/Actions/ActionParameters.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/EventLogPanel.h"
#include "engine/script/Arguments.h"

namespace Game::Ui {

std::string ItemTag(const GUI::Action& action, const GUI::BaseComponent* component) {
    // A "tag" parameter of another type than string counts as absent, so the component's property
    // is used then too.
    if (const GUI::PropertyValue* tag = action.GetParameters().Find("tag"); tag && tag->GetType() == GUI::VT_STRING) return tag->GetString();
    return component ? GetTagProperty(*component) : std::string();
}

std::string ItemSelectionType(const GUI::Action& action) {
    const GUI::PropertyValue* type = action.GetParameters().Find("selection_type");
    return type && type->GetType() == GUI::VT_STRING ? type->GetString() : std::string();
}

void EventLogPanel_ItemSelect::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                                             const GUI::InputEvent*) {
    if (ItemSelectionType(*this) != "LMB") return;
    const std::string tag = ItemTag(*this, component);
    int id = 0;
    // The whole tag has to be a number that fits an int: "12" selects entry 12, while "12a", an
    // empty tag or an overflowing one is ignored.
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), id);
    if (error != std::errc() || end != tag.data() + tag.size()) return;
    if (MainGameWindow* window = MainGameWindow::Existing()) window->GetEventLogPanel().SelectEntry(id);
}

}  // namespace Game::Ui

namespace xConsole {

int eAtom_eventLogVisible::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    bool on = false;
    if (!xScript::GetBoolArgument(on, args[0], "")) return 0;
    Game::Ui::MainGameWindow* window = Game::Ui::MainGameWindow::Existing();
    if (!window) return 0;
    if (on)
        window->GetEventLogPanel().Show();
    else
        window->GetEventLogPanel().Hide();
    return 0;
}

}  // namespace xConsole
