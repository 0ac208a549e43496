#pragma once
// A scoped property-change batch: the constructor opens one property-change message aimed at a
// window, a control or a list item, the setters add named values to it, and the destructor
// delivers it, so the target's values change all together. Batches do not nest: at most one is
// alive at a time (a second one is reported by the counter), and the setters write into the
// message the application is building, which is then this batch's own.
//
//   {
//       GUI::AutoChangeProperty batch("MENU_MAIN", "btn_start");
//       batch.SetLocalized("text", "#uiStart").SetBool("visible", shown);
//   }   // delivered here
#include <string>

#include "GUI/GUIUtils/ObjectCounter.h"

class ControlsListWrap;

namespace GUI {

class BaseComponent;
class LogicWindow;

class AutoChangeProperty : public ObjectCounter<AutoChangeProperty, 1> {
public:
    static constexpr const char* kClassName = "GUI::AutoChangeProperty";

    // The window's root component, which carries the window's name.
    explicit AutoChangeProperty(const std::string& windowName);
    explicit AutoChangeProperty(const LogicWindow* window);
    AutoChangeProperty(const std::string& windowName, const std::string& componentName);
    AutoChangeProperty(const LogicWindow* window, const std::string& componentName);
    // The component by name in the window that owns it (its own, else its nearest ancestor's).
    explicit AutoChangeProperty(const BaseComponent* component);
    // The list's item of that index; missing items are appended first (nothing is appended when
    // the list cannot be found).
    AutoChangeProperty(const ControlsListWrap& list, int itemIndex);
    // The list's item whose component has that tag.
    AutoChangeProperty(const ControlsListWrap& list, const std::string& itemName);
    ~AutoChangeProperty();
    AutoChangeProperty(const AutoChangeProperty&) = delete;
    AutoChangeProperty& operator=(const AutoChangeProperty&) = delete;

    // A string value; null is an empty text.
    AutoChangeProperty& Set(const std::string& name, const char* text);
    // The text with its "#" references localized.
    AutoChangeProperty& SetLocalized(const std::string& name, const char* text);
    // The localized key when the table holds it as given, else the fallback unchanged.
    AutoChangeProperty& SetLocalizedOrText(const std::string& name, const char* key, const char* fallback);
    AutoChangeProperty& SetString(const std::string& name, const std::string& text) { return Set(name, text.c_str()); }
    AutoChangeProperty& SetBool(const std::string& name, const bool& value);
    AutoChangeProperty& SetInt(const std::string& name, const int& value);
    AutoChangeProperty& SetFloat(const std::string& name, const float& value);

private:
    bool m_opened = false;
};

}  // namespace GUI
