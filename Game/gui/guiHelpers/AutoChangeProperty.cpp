/*
 * Ties the application's message building to an object's lifetime: a constructor begins a
 * property-change message, the setters add parameters to the application's current message, and
 * the destructor ends it. The batch itself holds only whether a message was opened; for list items
 * the message is begun through the list wrapper. Setters return the batch, so calls can be
 * chained.
 */
#include "Game/gui/guiHelpers/AutoChangeProperty.h"

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/Utility/Localize.h"

namespace GUI {
namespace {

Application& App() { return Application::Instance(); }

// Climbs from the component itself through its parents and takes the first window found; empty
// when there is none or the component is null.
std::string OwnerWindowName(const BaseComponent* component) {
    for (const BaseComponent* c = component; c; c = c->GetParent())
        if (const VisualWindow* window = c->GetWindow()) return window->GetName();
    return std::string();
}

}  // namespace

AutoChangeProperty::AutoChangeProperty(const std::string& windowName)
    : AutoChangeProperty(windowName, windowName) {}

AutoChangeProperty::AutoChangeProperty(const LogicWindow* window)
    : AutoChangeProperty(window ? window->GetName() : std::string()) {}

AutoChangeProperty::AutoChangeProperty(const std::string& windowName, const std::string& componentName) {
    App().BeginMessage(windowName, componentName, MT_PROPERTIES_CHANGE);
    m_opened = true;
}

AutoChangeProperty::AutoChangeProperty(const LogicWindow* window, const std::string& componentName)
    : AutoChangeProperty(window ? window->GetName() : std::string(), componentName) {}

AutoChangeProperty::AutoChangeProperty(const BaseComponent* component)
    : AutoChangeProperty(OwnerWindowName(component), component ? component->GetName() : std::string()) {}

AutoChangeProperty::AutoChangeProperty(const ControlsListWrap& list, int itemIndex) {
    const int count = list.GetItemsCount();
    // A negative count skips the filling. With 3 items and index 5 the loop runs for 3, 4 and 5,
    // so three items are added before the message begins.
    if (count >= 0)
        for (int items = count; items <= itemIndex; ++items) list.AddItem(false);
    list.BeginChangeItemProperties(itemIndex);
    m_opened = true;
}

AutoChangeProperty::AutoChangeProperty(const ControlsListWrap& list, const std::string& itemName) {
    // Counts as opened only if the list reports success, so a failed lookup leaves the destructor
    // nothing to end.
    m_opened = list.BeginChangeItemPropertiesByName(itemName);
}

AutoChangeProperty::~AutoChangeProperty() {
    // A batch that opened nothing must not end another's message, and EndMessage is called only
    // while one is being built.
    if (m_opened && App().IsBuildMessage()) App().EndMessage();
}

AutoChangeProperty& AutoChangeProperty::Set(const std::string& name, const char* text) {
    // A std::string cannot be built from a null pointer, so null is replaced first.
    App().AddParameter(name, PropertyValue(std::string(text ? text : "")));
    return *this;
}

AutoChangeProperty& AutoChangeProperty::SetLocalized(const std::string& name, const char* text) {
    std::string localized(text ? text : "");
    Game::Ui::LocalizeKey(localized);
    App().AddParameter(name, PropertyValue(localized));
    return *this;
}

AutoChangeProperty& AutoChangeProperty::SetLocalizedOrText(const std::string& name, const char* key,
                                                           const char* fallback) {
    if (Game::Ui::HasLocalizationKey(key ? key : "")) return SetLocalized(name, key);
    return Set(name, fallback);
}

AutoChangeProperty& AutoChangeProperty::SetBool(const std::string& name, const bool& value) {
    App().AddParameter(name, PropertyValue(value));
    return *this;
}

AutoChangeProperty& AutoChangeProperty::SetInt(const std::string& name, const int& value) {
    App().AddParameter(name, PropertyValue(value));
    return *this;
}

AutoChangeProperty& AutoChangeProperty::SetFloat(const std::string& name, const float& value) {
    App().AddParameter(name, PropertyValue(value));
    return *this;
}

}  // namespace GUI
