#pragma once
// The items of a list control of a loaded window, for the tests of what row fillers wrote: an
// item by its tag or by the order it was made in ("item<n>"), and a property of it.
#include <string>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"

namespace MainGameWindowTest {

inline GUI::BaseComponent* ListItemByTag(const std::string& window, const std::string& list, const std::string& tag) {
    GUI::BaseComponent* control = GUI::Application::Instance().FindComponent(window, list);
    if (!control) return nullptr;
    for (GUI::BaseComponent* item : control->GetChildren())
        if (item->GetProperty(GUI::GetPropertyId("tag")).GetString() == tag) return item;
    return nullptr;
}

inline GUI::BaseComponent* ListItemAt(const std::string& window, const std::string& list, int index) {
    GUI::BaseComponent* control = GUI::Application::Instance().FindComponent(window, list);
    return control ? control->FindChild("item" + std::to_string(index), false) : nullptr;
}

// The item's property as text (a bool as "true"/"false", an int in decimal); "<no item>" without
// the item.
inline std::string ItemText(const GUI::BaseComponent* item, const std::string& property) {
    if (!item) return "<no item>";
    const GUI::PropertyValue& value = item->GetProperty(GUI::GetPropertyId(property));
    switch (value.GetType()) {
        case GUI::VT_BOOL:
            return value.GetBool() ? "true" : "false";
        case GUI::VT_INT:
            return std::to_string(value.GetInt());
        default:
            return value.GetString();
    }
}

}  // namespace MainGameWindowTest
