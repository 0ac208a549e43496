/*
 * Each setter wraps its value in a PropertyValue and writes it straight to the component held by
 * the object, then returns the object so that calls can be chained. The component pointer is used
 * unchecked, so it must not be null and must outlive the chain.
 */
#include "Game/gui/guiHelpers/DirectPropertySetter.h"

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "Game/Utility/Localize.h"

namespace GUI {

DirectPropertySetter& DirectPropertySetter::Set(const std::string& name, const std::string& text) {
    m_component->SetPropertyValue(name, PropertyValue(text), false);
    return *this;
}

DirectPropertySetter& DirectPropertySetter::Set(const std::string& name, const char* text) {
    // Building a std::string from a null pointer is undefined, hence the test first.
    return Set(name, std::string(text ? text : ""));
}

DirectPropertySetter& DirectPropertySetter::SetBool(const std::string& name, const bool& value) {
    m_component->SetPropertyValue(name, PropertyValue(value), false);
    return *this;
}

DirectPropertySetter& DirectPropertySetter::SetInt(const std::string& name, const int& value) {
    m_component->SetPropertyValue(name, PropertyValue(value), false);
    return *this;
}

DirectPropertySetter& DirectPropertySetter::SetLocalized(const std::string& name, const std::string& key) {
    std::string text;
    Game::Ui::Localize(key, text);
    return Set(name, text);
}

}  // namespace GUI
