// Dumps of the component tree and the memory estimate.
#include <string>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace GUI {

// Writes the component tree as indented text and estimates the memory it takes. Both methods
// recurse over m_children and hand down depth + 1. The tree dump prints a line for each descendant
// but none for the component it is called on, while the memory report begins with that component's
// own figures.
void BaseComponent::DumpComponentsTree(std::ostream& out, int depth) const {
    if (!out.good()) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "BaseComponent::DumpComponentsTree: stream invalid!" << std::endl;
        return;
    }
    // A negative depth counts as 0, since the cast to size_t would turn it into a huge length;
    // depth 2 gives 10 spaces.
    const std::string indent(static_cast<size_t>(5 * (depth > 0 ? depth : 0)), ' ');
    for (const BaseComponent* child : m_children) {
        out << indent << child->m_name << " - " << static_cast<const void*>(child) << std::endl;
        child->DumpComponentsTree(out, depth + 1);
    }
}

// The sizes are those of this build's types, so the figures differ between 32- and 64-bit builds.
int BaseComponent::MemoryReport(std::ostream* out, int depth) const {
    const size_t events = sizeof(EventTable);
    // The event table is a member, so it is taken out here to keep it from being counted twice in
    // the total. Fields that a derived class adds are not included.
    const size_t base = sizeof(BaseComponent) - events;
    const size_t locked = sizeof(int) * m_lockedIds.size();
    const size_t difference = sizeof(NamedPropertyValue) * m_differenceList.capacity();
    const size_t links = (sizeof(int) + sizeof(PropertyLink)) * m_links.size();
    size_t values = 0;
    for (const PropertyValue* value : m_properties)
        if (value) ++values;
    // An empty slot costs only its pointer: a capacity of 8 with 3 values set gives 8 pointers and
    // 3 PropertyValue.
    const size_t properties = sizeof(PropertyValue*) * m_properties.capacity() + sizeof(PropertyValue) * values;
    const size_t reported = (sizeof(std::string) + sizeof(PropertyValue)) * m_reportedValues.size();
    const size_t strings = sizeof(PropertyValue*) * m_stringProperties.capacity();
    size_t total = base + events + locked + difference + links + properties + reported + strings;

    const std::string indent(static_cast<size_t>(4 * (depth > 0 ? depth : 0)), ' ');
    if (out) {
        std::ostream& o = *out;
        o << indent << GetClassName() << '\n';
        o << indent << " base_size\t\t= " << base << '\n';
        o << indent << " events_size\t= " << events << '\n';
        o << indent << " locked_prop_size = " << locked << '\n';
        o << indent << " diff_prop_size = " << difference << '\n';
        o << indent << " link_table_size =\t" << links << '\n';
        o << indent << " prop_vector_size = " << properties << '\n';
        o << indent << " returned_val_size = " << reported << '\n';
        o << indent << " str_prop_size\t= " << strings << '\n';
        o << indent << "child components" << '\n';
    }
    // Runs without a stream too, for the total. Each printed block holds one component's own
    // figures; the subtree's sum is only returned.
    for (const BaseComponent* child : m_children) total += static_cast<size_t>(child->MemoryReport(out, depth + 1));
    return static_cast<int>(total);
}

}  // namespace GUI
