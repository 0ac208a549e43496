#pragma once
// What game windows use to read and drive single controls of the interface: moving a control by
// a drag action, whether a control is active, values packed into a control's "tag", setting a
// counter control, and the interface's texture names for the mission editor's pick lists.
//
//   std::string id;
//   if (Game::Ui::ExtractFromTag(button, "id=", ";", id)) ...   // tag "id=7;" gives "7"
#include <string>
#include <vector>

namespace GUI {
class ActionParameters;
class BaseComponent;
class CounterListener;
}  // namespace GUI

namespace Game::Ui {

// Moves the control of that name in the top window by the action's int parameters "dx" and
// "dy" (each only when not 0). False, with a warning, when there is no such control; false when
// a source is given and the control is neither it nor one of its ancestors.
bool ProcessDragAction(const std::string& controlName, GUI::BaseComponent* source,
                       const GUI::ActionParameters& parameters);
// The control's "active"; false for an empty name or a control not in the top window.
bool IsControlActive(const std::string& controlName);
std::string GetTagProperty(const GUI::BaseComponent& component);
// The text between the first `before` in the tag and the first `after` behind it; false, and
// `out` untouched, when either is missing.
bool ExtractFromTag(const GUI::BaseComponent& component, const char* before, const char* after, std::string& out);
// Sets a counter's "value" to the text (attaching the listener when one is given) and lets it
// select the matching entry; another control class is reported and left alone.
void SetCounterValue(const std::string& value, GUI::BaseComponent* component, GUI::CounterListener* listener);
// Appends the names of the interface's registered textures, in the registry's order.
void ListInterfaceTextures(std::vector<std::string>& out);

}  // namespace Game::Ui
