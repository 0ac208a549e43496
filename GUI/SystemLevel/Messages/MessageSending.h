#pragma once
// Property-change batches: how game code changes a window and its components by name.
//
//   GUI::BeginChangePropertiesForWindow("MENU_MAIN");
//   GUI::ChangeProperty("visible", true);                  // the window's root
//   GUI::ChangeProperty("btn_start", "text", "#start");    // a component of the window
//   GUI::EndChangeProperties();
//
// Window-level changes collect in one property-change message to the window's root (the
// component named like the window); a component-level change first delivers what the window
// message holds so far, then its own message, and opens a new window message. So changes arrive
// in the order of the calls. Misuse (a nested begin, a change or an end without a batch) is only
// logged; a change without a batch is dropped. One batch at a time, process-wide.
#include <string>

#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"

namespace GUI {

void BeginChangePropertiesForWindow(const std::string& windowName);
// Ends the batch; the count of messages left on the application's stack.
int EndChangeProperties();
bool IsChangePropertiesOpen();

void ChangeProperty(const std::string& property, const PropertyValue& value);
void ChangeProperty(const std::string& property, bool value);
void ChangeProperty(const std::string& property, int value);
void ChangeProperty(const std::string& property, unsigned value);
void ChangeProperty(const std::string& property, float value);
void ChangeProperty(const std::string& property, const std::string& value);
// Null reads as empty text.
void ChangeProperty(const std::string& property, const char* value);

void ChangeProperty(const std::string& component, const std::string& property, const PropertyValue& value);
void ChangeProperty(const std::string& component, const std::string& property, bool value);
void ChangeProperty(const std::string& component, const std::string& property, int value);
void ChangeProperty(const std::string& component, const std::string& property, unsigned value);
void ChangeProperty(const std::string& component, const std::string& property, float value);
void ChangeProperty(const std::string& component, const std::string& property, const std::string& value);
void ChangeProperty(const std::string& component, const std::string& property, const char* value);

}  // namespace GUI
