#pragma once
// Sets properties on one component at once, without a message; the calls chain.
//
//   GUI::DirectPropertySetter(label).Set("text", "12").SetBool("visible", shown);
#include <string>

namespace GUI {

class VisualComponent;

class DirectPropertySetter {
public:
    explicit DirectPropertySetter(VisualComponent* component) : m_component(component) {}

    DirectPropertySetter& Set(const std::string& name, const std::string& text);
    // Null is an empty text.
    DirectPropertySetter& Set(const std::string& name, const char* text);
    DirectPropertySetter& SetBool(const std::string& name, const bool& value);
    DirectPropertySetter& SetInt(const std::string& name, const int& value);
    // The key's localized text.
    DirectPropertySetter& SetLocalized(const std::string& name, const std::string& key);

private:
    VisualComponent* m_component;
};

}  // namespace GUI
