/*
 * Converts a node's children into typed values once, in the constructor, and then only reads them,
 * so one block can be applied to several controls. Apply works on a control at hand and checks its
 * class, while ApplyAsMessage needs only the names of window and component.
 */
#include "Game/gui/propertyBlock/PropertyBlock.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "txml/Node.h"

namespace GUI {
namespace {

// An empty text or a lone sign leaves no digits after i and is refused.
bool IsInteger(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

}  // namespace

PropertyValue ParsePropertyBlockValue(const std::string& text) {
    // The whole text is tested first because %d alone would read "12.5" as 12. So "12" becomes an
    // int, "12.5" a float and "10px" the float 10; "1" is an int and never a bool.
    if (IsInteger(text)) {
        int value = 0;
        if (std::sscanf(text.c_str(), "%d", &value) == 1) return PropertyValue(value);
    }
    float number = 0.0f;
    if (!text.empty() && std::sscanf(text.c_str(), "%f", &number) == 1) return PropertyValue(number);
    if (strcasecmp(text.c_str(), "true") == 0) return PropertyValue(true);
    if (strcasecmp(text.c_str(), "false") == 0) return PropertyValue(false);
    return PropertyValue(text);
}

PropertyBlock::PropertyBlock(const TXML::Node& node)
    : m_name(node.GetAttrString("name")), m_ctrlClass(node.GetAttrString("ctrlClass")) {
    m_entries.reserve(static_cast<std::size_t>(node.GetNodeCount()));
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const TXML::Node& entry = node.GetNode(i);
        std::string name = entry.GetAttrString("name");
        // Only names are lower-cased; values keep their case.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        m_entries.emplace_back(std::move(name), ParsePropertyBlockValue(entry.GetAttrString("value")));
    }
}

bool PropertyBlock::Apply(VisualComponent& control) const {
    // A block without a class fits any control. The test precedes the first change, so a refused
    // control stays untouched.
    if (!m_ctrlClass.empty() && strcasecmp(m_ctrlClass.c_str(), control.GetClassName().c_str()) != 0) {
        xDebug::Warning(0, "GUI/PropertyBlock", __LINE__,
                        format("attempt to apply property block \"%1%\" to control \"%2%\" of unsuitable class") % m_name %
                            control.GetName());
        return false;
    }
    for (const Entry& entry : m_entries) control.SetPropertyValue(entry.first, entry.second, false);
    // One call after the loop covers all entries; a block without entries marks the control too.
    control.SetChanged(true, true);
    return true;
}

void PropertyBlock::ApplyAsMessage(const std::string& windowName, const std::string& componentName) const {
    // ChangeProperty is not given the window, so the calls must stay between this one, which names
    // it, and EndChangeProperties.
    BeginChangePropertiesForWindow(windowName);
    for (const Entry& entry : m_entries) ChangeProperty(componentName, entry.first, entry.second);
    EndChangeProperties();
}

}  // namespace GUI
