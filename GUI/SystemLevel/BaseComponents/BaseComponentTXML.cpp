// A component as a node of a window file, skin or template, and its deep copy.
#include <algorithm>
#include <span>
#include <stdexcept>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/ComponentLoadFile.h"
#include "GUI/SystemLevel/BaseComponents/ComponentTXML.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace GUI {

// Restores the component from its node, overall in the order identity, template children, events,
// own children, links, values. It returns false only when the template cannot be created; TXML and
// runtime errors go to LoadFailed.
bool BaseComponent::TXMLLoad(const TXML::Node& node) {
    try {
        m_name = node.GetString("name");
        m_alias = node.GetString("alias");
        m_tabOrder = node.GetInt("tabOrder", -1);
        const std::string templateName = node.GetString("template_name", std::string());
        const bool instance = node.GetBool("is_template_instance", false);
        // A component the application made from a template (its node was named by the template)
        // stays that template's instance: clearing the mark would drop the template's children
        // the next time the tree is saved.
        if (instance || !m_templateInstance) {
            m_templateName = templateName;
            m_templateInstance = instance;
        }

        if (instance) {
            // The template is built as a temporary component whose children move over to this one.
            // They must be detached before the delete, so that they are no longer its children
            // when it goes.
            BaseComponent* made = Application::Instance().CreateComponent(templateName);
            if (!made) return false;
            AttachChildren(made->DetachChildren());
            delete made;
        }

        // The values are only read at this point and applied last. Links refer to children by
        // name, so the children must be loaded before the links are bound, and a value for a
        // linked property needs its link in place to reach the child.
        LoadDifferenceList(node.FindNode("difference_list"), m_differenceList);
        LoadEvents(node.FindNode("events"));
        LoadComponentsList(node.FindNode("components"), *this);
        BindLinkedProperties(LoadLinkTable(node.FindNode("link_table")));
        ApplyDifferenceList();

        // Writes may have turned properties into strings; each is listed once, so that
        // localisation never runs twice over one text.
        for (PropertyValue* value : m_properties) {
            if (value && value->GetType() == VT_STRING &&
                std::find(m_stringProperties.begin(), m_stringProperties.end(), value) == m_stringProperties.end())
                m_stringProperties.push_back(value);
        }

        m_selected = false;
        m_parentsDirty = true;
        // Reads and writes test this flag before they search m_links, so it has to agree with the
        // map.
        m_hasLinks = !m_links.empty();
        return true;
    } catch (const TXML::TXMLException& error) {
        LoadFailed(error.what());
    } catch (const std::runtime_error& error) {
        LoadFailed(error.what());
    }
}

// Adds the component name and, while a ComponentLoadFile scope is open, the name of the innermost
// file. If reading the name itself failed, m_name still holds what was set before the load.
void BaseComponent::LoadFailed(const char* text) const {
    std::string message = std::string("Ошибка загрузки компонента") + text + "\n Component Name = " + m_name;
    if (!ComponentLoadFile::Current().empty()) message += "\n File = " + ComponentLoadFile::Current();
    StdLib::FatalError("%s", message.c_str());
}

// Reads both forms that SaveEvents writes: a child node with repeated "action_name" strings for
// several actions, and a plain string value for a single one. Values that are not strings are
// skipped.
void BaseComponent::LoadEvents(const TXML::Node& events) {
    for (int i = 0; i < events.GetNodeCount(); ++i) {
        const TXML::Node& slot = events.GetNode(i);
        const std::string& first = slot.GetString("action_name");
        if (first.empty()) continue;
        std::vector<std::string> names;
        slot.LoadList("action_name", names);
        LoadEventSlot(slot.GetName(), names);
    }
    for (int i = 0; i < events.GetValueCount(); ++i) {
        if (events.GetValueType(i) != TXML::TYPE_STRING) continue;
        const std::string& action = events.GetString(i);
        if (!action.empty()) LoadEventSlot(events.GetValueName(i), {action});
    }
}

void BaseComponent::LoadEventSlot(const std::string& typeName, const std::vector<std::string>& actionNames) {
    const int event_id = MessageTypeFromName(typeName);
    Assert(event_id != MT_INVALID_MESSAGE);
    if (event_id < 0 || event_id >= MESSAGE_TYPE_COUNT) return;
    // The slots are allocated at the first loaded event, one per message type, and indexed by that
    // type; hence the range check above.
    if (m_events.Empty()) m_events.Resize(MESSAGE_TYPE_COUNT);
    ComponentEvent& slot = m_events[event_id];
    // Declaring empties the slot, so the actions from the file replace earlier ones instead of
    // adding to them. A fourth distinct name would be fatal in AddAction.
    slot.Declare(event_id);
    for (const std::string& action : actionNames)
        if (!action.empty()) slot.AddAction(action, false);
}

void BaseComponent::SaveEvents(TXML::Node& events) const {
    events.Clear();
    for (const ComponentEvent& slot : m_events) {
        if (slot.eventType == -1 || slot.count == 0) continue;
        // Only the first count entries are in use. Slots whose used names are all empty are left
        // out, as they would leave an entry without an action.
        const auto used = std::span(slot.actions.data(), slot.count);
        if (std::all_of(used.begin(), used.end(), [](const ComponentEvent::Entry& e) { return e.name.empty(); }))
            continue;
        const char* typeName = MessageTypeName(slot.eventType);
        // One action becomes a string value named after the event; two or three become a node
        // holding one "action_name" string each.
        if (slot.count == 1) {
            events.AddString(typeName, slot.actions[0].name);
            continue;
        }
        TXML::Node& list = events.AddNode(typeName);
        for (const ComponentEvent::Entry& entry : used)
            if (!entry.name.empty()) list.AddString("action_name", entry.name);
    }
}

bool BaseComponent::TXMLSave(TXML::Node& node) {
    node.AddString("name", m_name);
    node.AddString("alias", m_alias);
    node.AddInt("tabOrder", m_tabOrder);
    if (!m_templateName.empty()) node.AddString("template_name", m_templateName);
    if (m_templateInstance) node.AddBool("is_template_instance", true);

    // The list must be rebuilt before it is written, or the file would get the values from the
    // last load instead of the current ones.
    RebuildDifferenceList();
    TXML::Node& differences = node.AddNode("difference_list");
    for (const NamedPropertyValue& entry : m_differenceList) SaveNamedValue(differences, entry.name, entry.value);

    const auto events = std::span(m_events.begin(), m_events.end());
    Assert(!events.empty());
    SaveEvents(node.AddNode("events"));
    SaveLinkTable(node.AddNode("link_table"), m_links);
    SaveComponentsList(node.AddNode("components"), m_children);
    return true;
}

// Returns a new component that the caller owns, or null when the class cannot be created. Children
// that cannot be cloned are left out. Locks are not carried over.
BaseComponent* BaseComponent::Clone() const {
    BaseComponent* copy = Application::Instance().CreateComponent(GetClassName());
    if (!copy) return nullptr;
    copy->m_name = m_name;
    copy->m_alias = m_alias;
    copy->m_createdByCode = m_createdByCode;
    copy->m_templatePart = m_templatePart;
    copy->m_templateInstance = m_templateInstance;
    copy->m_templateName = m_templateName;
    // Tab order is part of what a copy (a template instance) must keep, or keyboard focus would
    // skip every control made from a template.
    copy->m_tabOrder = m_tabOrder;

    // The class made the first children itself.
    for (size_t i = copy->m_children.size(); i < m_children.size(); ++i)
        if (BaseComponent* child = m_children[i]->Clone()) copy->AddChild(child, false);

    const PropertyIdTable& ids = PropertyIdTable::Instance();
    // Links are made anew from the child names, because a copied link would still point at a child
    // of the source. The copy's children must therefore exist already.
    for (const auto& [id, link] : m_links) {
        copy->AddLinkedPropertyChecked(ids.GetName(id), link.childName, link.childPropertyName);
        copy->SetPropertyValueById(id, GetProperty(id), false);
    }

    for (size_t id = 0; id < m_properties.size(); ++id) {
        if (!m_properties[id]) continue;
        const int propertyId = static_cast<int>(id);
        PropertyValue value = *m_properties[id];
        const PropertyValue& stored = copy->GetProperty(propertyId);
        // If the class declares the property with another type, the value is assigned into a copy
        // of the declared one first, so the write below does not change the type.
        if (!stored.IsEmpty() && stored.GetType() != value.GetType()) {
            PropertyValue converted = stored;
            PropertyValue::Assign(converted, value);
            value = converted;
        }
        copy->SetPropertyValueById(propertyId, value, false);
    }

    // Copies names and resolved action pointers alike; the slots do not own the actions, so both
    // components may refer to the same one.
    copy->m_events = m_events;
    return copy;
}

}  // namespace GUI
