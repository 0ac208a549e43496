/*
 * These free functions reach a control by name in the top window, or take a component directly,
 * and read or change it through the property system; they keep no state between calls. A drag is
 * applied only if its source lies inside the named control, and then the deltas are added to the
 * control's present position. Tag values are cut out of one text property by plain text search,
 * and a counter is prepared in a fixed order before its new value is written.
 */
#include "Game/gui/guiHelpers/ControlHelpers.h"

#include "GUI/StdControls/Counter.h"
#include "GUI/SystemLevel/Actions/ActionParameters.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/ResourceSystem/TextureUnitsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Game::Ui {
namespace {

bool IsSelfOrAncestor(const GUI::BaseComponent* control, const GUI::BaseComponent* component) {
    // The walk starts at the component itself, so a control counts as lying inside itself; a null
    // component ends the loop at once and gives false.
    for (; component; component = component->GetParent())
        if (component == control) return true;
    return false;
}

void MoveBy(GUI::BaseComponent& control, int id, int delta) {
    // The delta is added to the stored value: left 40 with delta -15 writes 25. A delta of 0
    // writes no property at all.
    if (delta != 0) control.SetPropertyValueById(id, GUI::PropertyValue(control.GetPropertyValue<int>(id) + delta));
}

}  // namespace

bool ProcessDragAction(const std::string& controlName, GUI::BaseComponent* source,
                       const GUI::ActionParameters& parameters) {
    GUI::BaseComponent* control = GUI::Application::Instance().FindComponentInTopWindow(controlName);
    if (!control) {
        xDebug::Warning(0, "gui/guiHelpers", __LINE__,
                        format("ProcessDragAction failed - can not find control: '%1%'") % controlName);
        return false;
    }
    // A drag that began in an unrelated control is refused without a warning. A null source skips
    // this test, so the named control moves whoever sent the action.
    if (source && !IsSelfOrAncestor(control, source)) return false;
    const GUI::VisualComponent::PropertyIdSet& ids = GUI::VisualComponent::Ids();
    MoveBy(*control, ids.left, parameters.GetInt("dx"));
    MoveBy(*control, ids.top, parameters.GetInt("dy"));
    return true;
}

bool IsControlActive(const std::string& controlName) {
    if (controlName.empty()) return false;
    const GUI::BaseComponent* control = GUI::Application::Instance().FindComponentInTopWindow(controlName);
    return control && control->GetPropertyValue<bool>(GUI::VisualComponent::Ids().active);
}

std::string GetTagProperty(const GUI::BaseComponent& component) {
    return component.GetPropertyValue<std::string>(std::string("tag"));
}

bool ExtractFromTag(const GUI::BaseComponent& component, const char* before, const char* after, std::string& out) {
    if (!before || !after) return false;
    const std::string tag = GetTagProperty(component);
    const std::string beforeText(before);
    const std::size_t start = tag.find(beforeText);
    if (start == std::string::npos) return false;
    const std::size_t from = start + beforeText.size();
    // The search for the end starts behind the opening text, so an earlier match is ignored: in
    // "a;id=7;" with "id=" and ";" start is 2, from is 5, end is 6, and one character, "7", is
    // taken.
    const std::size_t end = tag.find(after, from);
    if (end == std::string::npos) return false;
    out = tag.substr(from, end - from);
    return true;
}

void SetCounterValue(const std::string& value, GUI::BaseComponent* component, GUI::CounterListener* listener) {
    // The cast of a null component also gives null, so both a missing control and one of another
    // class end in the error below.
    auto* counter = dynamic_cast<GUI::Counter*>(component);
    if (!counter) {
        xDebug::Error("gui/guiHelpers", __LINE__, "bad speed counter control class!");
        return;
    }
    // The values parsed first: their first parse selects the first value, which is no value set
    // here and must not reach the new listener.
    counter->ParseValues();
    if (listener) GUI::Counter::SetListener(listener, counter);
    // The text has to be in place before the index is matched to it in the next call.
    counter->SetPropertyValue("value", GUI::PropertyValue(value));
    counter->SyncIndexFromCaption();
}

void ListInterfaceTextures(std::vector<std::string>& out) {
    for (std::string& name : GUI::TextureUnitsManager::Instance().GetNames()) out.push_back(std::move(name));
}

}  // namespace Game::Ui
