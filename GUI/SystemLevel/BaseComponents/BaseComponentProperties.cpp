// The property side of a component: declaration, typed reads, writes with locks and change
// marking, defaults, difference lists, localisation and reported values.
#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/LocalizerInterface.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace GUI {
namespace {

std::string PropertyName(int id) { return PropertyIdTable::Instance().GetName(id); }

}  // namespace

// Gathers the names that place this component in its window for an error message. Missing pieces
// get the placeholders "NULL" and "n/a", so the message keeps its shape. A component without a
// parent is its own root.
BaseComponent::ErrorContext BaseComponent::GetErrorContext() const {
    ErrorContext context;
    context.parent = m_parent ? m_parent->m_name : "NULL";
    context.templateName = m_templateName.empty() ? "n/a" : m_templateName;
    const BaseComponent* root = this;
    while (root->m_parent) root = root->m_parent;
    context.root = root->m_name;
    context.window = "NULL";
    // A window's root component carries the window, and the window is named after it.
    for (const BaseComponent* c = this; c; c = c->m_parent) {
        if (c->m_window) {
            context.window = c->m_name;
            break;
        }
    }
    return context;
}

// Declares a property and returns its id. If the id already has a property, the stored value stays
// as it is and a difference in type is only logged, so repeating a declaration does not overwrite
// a value set in between.
int BaseComponent::AddProperty(const std::string& name, const PropertyValue& value) {
    const int id = GetPropertyId(name);
    if (HasProperty(id)) {
        const PropertyValue& stored = GetProperty(id);
        if (stored.GetType() != value.GetType()) {
            const std::string slashes(70, '/');
            std::ostream& log = StdLib::LogStream();
            log << LOG_PREFIX("GUI") << slashes << std::endl;
            log << LOG_PREFIX("GUI") << "Loaded property type not connected with real type!" << std::endl;
            log << LOG_PREFIX("GUI") << "component name = " << ' ' << m_name << std::endl;
            log << LOG_PREFIX("GUI") << "property name = " << ' ' << name << std::endl;
            log << LOG_PREFIX("GUI") << "type to assign = " << ' ' << ValueTypeName(value) << std::endl;
            log << LOG_PREFIX("GUI") << "type expected = " << ' ' << ValueTypeName(stored) << std::endl;
            log << LOG_PREFIX("GUI") << "type will be changed!" << std::endl;
            log << LOG_PREFIX("GUI") << slashes << std::endl;
        }
        return id;
    }
    const size_t slot = static_cast<size_t>(id);
    // The vector is indexed directly by property id, and ids without a property stay null. Growth
    // goes to 2 * slot + 1 but at least 32 entries: id 10 gives 21 and so 32, id 40 gives 81. The
    // result is larger than slot in either case, so the index below is valid.
    if (slot >= m_properties.size()) {
        const size_t grown = 2 * slot + 1;
        m_properties.resize(grown > 32 ? grown : 32, nullptr);
    }
    // m_stringProperties holds plain pointers to these values. The old pointer must leave that
    // list before the delete, or LocalizeStrings would follow it into freed memory.
    if (PropertyValue* old = m_properties[slot]) {
        m_stringProperties.erase(std::remove(m_stringProperties.begin(), m_stringProperties.end(), old),
                                 m_stringProperties.end());
        delete old;
    }
    m_properties[slot] = new PropertyValue(value);
    if (value.GetType() == VT_STRING) m_stringProperties.push_back(m_properties[slot]);
    return id;
}

// A link alone makes the property present, even when this component has no slot of its own for the
// id.
bool BaseComponent::HasPropertyLinked(int id) const {
    if (m_hasLinks && m_links.count(id)) return true;
    return OwnsSlot(id);
}

// Looks in the links first and in the own slot second, the same precedence that
// SetPropertyValueById follows. When several links share an id, lower_bound finds the first of
// them and its value is the one read. With neither a link nor a slot the shared empty value is
// returned.
const PropertyValue& BaseComponent::GetPropertyLinked(int id) const {
    if (m_hasLinks) {
        const auto link = m_links.lower_bound(id);
        if (link != m_links.end() && link->first == id) return link->second.GetValue();
    }
    if (OwnsSlot(id)) return *m_properties[static_cast<size_t>(id)];
    return EmptyPropertyValue();
}

// Writes the conflict to the error stream first and then raises it as a fatal error. The text goes
// through "%s" because it contains component names, in which a percent sign would otherwise be
// taken as a format.
void BaseComponent::TypeConflict(const StdLib::LogPrefix& site, int id, const char* expected,
                                 const PropertyValue& current) const {
    const std::string text = "Type conflict - \nComponent Class Name  = " + GetClassName() +
                             "\nComponent Name = " + m_name + "\nProperty Name = " + PropertyName(id) +
                             "\nType Expected = " + expected + "\nCurrent Type = " + ValueTypeName(current);
    StdLib::ErrorStream() << site << text << std::endl;
    StdLib::FatalError("%s", text.c_str());
}

// Reads strictly: a value of another type is not converted to text but ends in TypeConflict.
template <>
std::string BaseComponent::GetPropertyValue<std::string>(int id) const {
    const PropertyValue& value = GetProperty(id);
    if (value.GetType() != VT_STRING) TypeConflict(LOG_PREFIX("GUI"), id, "string", value);
    return value.GetString();
}

std::string BaseComponent::GetPropertyTypeName(const std::string& name) const {
    return ValueTypeName(GetProperty(GetPropertyId(name)));
}

// Lists the own, unlinked properties by ascending id, then the linked ones. upper_bound jumps over
// further links of the same id, so links with ids 4, 4 and 9 yield the names of 4 and 9 once each.
std::vector<std::string> BaseComponent::GetPropertyNames() const {
    std::vector<std::string> names;
    for (size_t id = 0; id < m_properties.size(); ++id)
        if (m_properties[id] && !(m_hasLinks && m_links.count(static_cast<int>(id))))
            names.push_back(PropertyName(static_cast<int>(id)));
    for (auto link = m_links.begin(); link != m_links.end(); link = m_links.upper_bound(link->first))
        names.push_back(PropertyName(link->first));
    return names;
}

// Walks the same two groups as GetPropertyNames and copies the values. Linked ones are read
// through GetProperty instead of from the slot, since a slot under a linked id is bypassed by
// writes and may be out of date.
std::vector<NamedPropertyValue> BaseComponent::GetAllProperties() const {
    std::vector<NamedPropertyValue> all;
    for (size_t id = 0; id < m_properties.size(); ++id)
        if (m_properties[id] && !(m_hasLinks && m_links.count(static_cast<int>(id))))
            all.push_back({PropertyName(static_cast<int>(id)), *m_properties[id]});
    for (auto link = m_links.begin(); link != m_links.end(); link = m_links.upper_bound(link->first))
        all.push_back({PropertyName(link->first), GetProperty(link->first)});
    return all;
}

void BaseComponent::DumpProperties(std::ostream& out) const {
    if (!out.good()) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "BaseComponent::DumpProperties: stream invalid!" << std::endl;
        return;
    }
    out << '\n'
        << "/********************************** window " << m_name
        << " properties dump ********************************/" << '\n';
    // Only own slots are printed, so a property that exists purely as a link does not appear.
    for (size_t id = 0; id < m_properties.size(); ++id) {
        if (!m_properties[id]) continue;
        out << PropertyName(static_cast<int>(id)) << " = ";
        // Masked properties still show their name, but the value is replaced so that it does not
        // reach the dump.
        if (IsPropertyMasked(static_cast<int>(id))) out << "***" << '\n';
        else WritePropertyValue(out, *m_properties[id]) << '\n';
    }
    out << "/******************************************************************/" << '\n' << '\n';
    out.flush();
}

// Tries the lock, the links and the own slot in that order. False means that nothing was written:
// the id is locked, the property is absent, the value is equal or the id is invalid. A write with
// lock set passes an existing lock, so only unlocked writes are held back.
bool BaseComponent::SetPropertyValueById(int id, const PropertyValue& value, bool lock) {
    if (!lock && m_lockedIds.count(id)) return false;

    if (m_hasLinks) {
        // A linked id sends the value to all its links and leaves the own slot alone. The lock
        // flag is handed to the links and not recorded in m_lockedIds. The result is true once a
        // link exists, whether or not one of them accepted the value.
        const auto range = m_links.equal_range(id);
        if (range.first != range.second) {
            bool reached = false;
            for (auto link = range.first; link != range.second; ++link)
                if (link->second.SetValue(value, lock)) reached = true;
            // Only this component is marked here, and only when neither mark is set yet; the
            // children are not walked.
            if (reached && !m_changed && !m_subtreeChanged) m_changed = true;
            return true;
        }
    }

    // A valid id that this component lacks is refused silently, while an id outside the table is
    // reported below. With a table limit of 100 and 32 slots, id 50 just returns false and id 100
    // produces the error.
    if (id >= 0 && id < PropertyIdTable::Instance().GetLimit()) {
        if (id >= static_cast<int>(m_properties.size())) return false;
        // The value object is overwritten in place, never replaced, so the pointers in
        // m_stringProperties stay valid after a write.
        PropertyValue* stored = m_properties[static_cast<size_t>(id)];
        if (!stored) return false;
        // An equal value ends here, before the change marks, so rewriting the same value does not
        // mark the subtree as changed.
        if (PropertyValue::Equals(value, *stored)) return false;
        // With both marks already set the children are not walked again, which keeps a series of
        // writes from repeating the pass.
        if (!(m_changed && m_subtreeChanged)) {
            m_changed = true;
            m_subtreeChanged = true;
            for (BaseComponent* child : m_children) child->SetChanged(true, true);
        }
        *stored = value;
        if (lock) m_lockedIds.insert(id);
        return true;
    }

    const ErrorContext context = GetErrorContext();
    GUI_WRITE_ERR(StdLib::FormatString(
        "Invalid property %s (id=%d) control '%s' (parent '%s', template '%s', root '%s', window '%s')",
        PropertyName(id).c_str(), id, m_name.c_str(), context.parent.c_str(), context.templateName.c_str(),
        context.root.c_str(), context.window.c_str()));
    return false;
}

bool BaseComponent::SetPropertyValue(const std::string& name, const PropertyValue& value, bool lock) {
    return SetPropertyValueById(GetPropertyId(name), value, lock);
}

// The defaults are unlocked writes: locked properties keep their values, and names the component
// has neither declared nor linked are not added.
void BaseComponent::ApplyDefaultProperties() {
    const std::vector<NamedPropertyValue> defaults = Application::Instance().FindDefaultProperties(GetClassName());
    for (const NamedPropertyValue& entry : defaults) SetPropertyValue(entry.name, entry.value, false);
}

// Entries are written in list order, so a later entry for the same name wins. Linked properties
// must be bound before this runs, or their values would not reach the children.
void BaseComponent::ApplyDifferenceList() {
    for (size_t i = 0; i < m_differenceList.size(); ++i)
        SetPropertyValue(m_differenceList[i].name, m_differenceList[i].value, false);
}

// The list takes in every present property, linked ones included, and not just those that differ
// from the defaults.
void BaseComponent::RebuildDifferenceList() { m_differenceList = GetAllProperties(); }

// Replaces each string in place, then descends into the children. A second run over the same
// component would look up text that is already translated. The try block sits inside the loop, so
// one missing text does not stop the others; exceptions other than runtime_error still leave the
// method.
void BaseComponent::LocalizeStrings(LocalizerInterface& localizer) {
    // A string property that a write has since turned into another type has no text to localize.
    for (PropertyValue* value : m_stringProperties) {
        if (value->GetType() != VT_STRING) continue;
        try {
            localizer.Localize(value->GetString());
        } catch (const std::runtime_error& error) {
            // A text the table lacks (a control the game fills at run time, data of another
            // version) keeps its key: the window still opens, and the rest of it is localized.
            const BaseComponent* root = GetRoot();
            GUI_WRITE_ERR("GUI localization error: window: " + (root ? root->GetName() : GetName()) + ", control: " + GetName() +
                          "; " + error.what());
        }
    }
    for (BaseComponent* child : m_children) child->LocalizeStrings(localizer);
}

// Reported values live in a map of their own, keyed by name, so setting one involves no property
// id, lock or change mark.
void BaseComponent::SetReportedValue(const std::string& name, bool value) { m_reportedValues[name] = PropertyValue(value); }

const PropertyValue& BaseComponent::GetReportedValue(const std::string& name) const {
    const auto found = m_reportedValues.find(name);
    return found == m_reportedValues.end() ? EmptyPropertyValue() : found->second;
}

}  // namespace GUI
