#pragma once
// A property of a component that is really a property of one of its children (or of itself): a
// counter's "text_font" is the "font" of the label inside it.
#include <string>

#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"

namespace GUI {

class BaseComponent;

struct PropertyLink {
    // The linked component; null while unbound (its name then finds it again).
    BaseComponent* child = nullptr;
    int childPropertyId = -1;
    std::string childName;
    std::string childPropertyName;

    // The child's write of the value; false when unbound.
    bool SetValue(const PropertyValue& value, bool lock) const;
    // The child's value; the empty value when unbound.
    const PropertyValue& GetValue() const;
    // Forgets the child, keeping its current name.
    void Unbind();
    // Looks the child up again by name below the owner (unless it is bound to a child that the
    // owner's code made).
    void Rebind(BaseComponent& owner);

    // Both bound to equally named children with the same property, or both unbound with the same
    // property.
    bool operator==(const PropertyLink& other) const;
};

// A link as loading reads it, before the children are looked up.
struct LoadedPropertyLink {
    std::string childName;
    std::string childPropertyName;
};

}  // namespace GUI
