/*
 * Passes reads and writes of a linked property on to the child component that holds it. Unbind
 * stores the child's name and Rebind searches with it, so a link can outlast the child object it
 * pointed to.
 */
#include "GUI/SystemLevel/BaseComponents/PropertyLink.h"

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"

namespace GUI {

bool PropertyLink::SetValue(const PropertyValue& value, bool lock) const {
    return child ? child->SetPropertyValueById(childPropertyId, value, lock) : false;
}

const PropertyValue& PropertyLink::GetValue() const {
    return child ? child->GetProperty(childPropertyId) : EmptyPropertyValue();
}

void PropertyLink::Unbind() {
    // Read before the pointer is dropped, as the child may have been renamed since linking.
    if (child) childName = child->GetName();
    child = nullptr;
}

void PropertyLink::Rebind(BaseComponent& owner) {
    if (!child || !child->IsCreatedByCode()) child = owner.FindChildByHash(childName);
}

bool PropertyLink::operator==(const PropertyLink& other) const {
    if (child && other.child)
        return child->GetName() == other.child->GetName() && childPropertyId == other.childPropertyId;
    if (!child && !other.child) return childPropertyId == other.childPropertyId;
    return false;
}

}  // namespace GUI
