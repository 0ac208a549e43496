#pragma once
// A named set of property values that is applied to a control by name: straight onto the
// control, or as one property-change message. Entries keep their file order; a name given twice
// is set twice, so the last one wins.
#include <string>
#include <utility>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"

namespace TXML {
class Node;
}

namespace GUI {

class VisualComponent;

// The typed value of an entry's text, the first that fits: an int (an optional sign and decimal
// digits only), a float (a number read from the start, the rest ignored), a bool ("true" or
// "false" in any case), else the text.
PropertyValue ParsePropertyBlockValue(const std::string& text);

class PropertyBlock {
public:
    using Entry = std::pair<std::string, PropertyValue>;

    // From the node's "name" and "ctrlClass" and its children's "name" (lower-cased) and "value".
    explicit PropertyBlock(const TXML::Node& node);

    const std::string& GetName() const { return m_name; }
    const std::string& GetControlClass() const { return m_ctrlClass; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    // Sets every entry on the control and marks it and its descendants changed. A block meant
    // for another class (letter case ignored) is reported as a warning and changes nothing
    // (false).
    bool Apply(VisualComponent& control) const;
    // Sends every entry, in order, as one property-change batch to the window's component; no
    // class check.
    void ApplyAsMessage(const std::string& windowName, const std::string& componentName) const;

private:
    std::string m_name;
    std::string m_ctrlClass;
    std::vector<Entry> m_entries;
};

}  // namespace GUI
