/*
 * Converts between TXML nodes and a component's children, links and typed property values. Loading
 * recurses: LoadComponentsList creates a component for each node and calls its TXMLLoad, which
 * comes back here for the next level; saving mirrors this through TXMLSave. Links are loaded as
 * plain names, since the component can bind them only once its children exist.
 */
#include "GUI/SystemLevel/BaseComponents/ComponentTXML.h"

#include <memory>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"

namespace GUI {

void LoadComponentsList(const TXML::Node& components, BaseComponent& parent) {
    Application& application = Application::Instance();
    for (int i = 0; i < components.GetNodeCount(); ++i) {
        const TXML::Node& node = components.GetNode(i);
        const std::string& className = node.GetName();
        // The node's name is the class name. An unregistered class costs only its own subtree; the
        // siblings still load.
        if (!application.IsComponentClassRegistered(className)) {
            GUI_WRITE_ERR("Failed create object: " + className + " class unregistered!");
            continue;
        }
        // A template that cannot be instanced has been reported by the application.
        std::unique_ptr<BaseComponent> child(application.CreateComponent(className));
        if (!child) continue;
        child->SetName(node.GetString("name"));
        BaseComponent& added = *child;
        // The parent takes ownership here and child becomes null, hence the separate reference.
        // Attaching before loading means that the component already has its place under the parent
        // while its node is read.
        parent.AddChild(child.release(), false);
        added.TXMLLoad(node);
    }
}

void SaveComponentsList(TXML::Node& components, const std::vector<BaseComponent*>& children) {
    for (BaseComponent* child : children) {
        // Such children come back when the class or the template is instanced again, so saving
        // them too would double them on the next load.
        if (child->IsCreatedByCode() || child->IsTemplatePart()) continue;
        child->TXMLSave(components.AddNode(child->GetClassName()));
    }
}

std::multimap<int, LoadedPropertyLink> LoadLinkTable(const TXML::Node& node) {
    std::multimap<int, LoadedPropertyLink> links;
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const TXML::Node& link = node.GetNode(i);
        const int id = GetPropertyId(link.GetName());
        // A multimap, because one property may be linked to several children.
        links.emplace(id, LoadedPropertyLink{link.GetString("child_name"), link.GetString("child_property_name")});
    }
    return links;
}

void SaveLinkTable(TXML::Node& node, const std::multimap<int, PropertyLink>& links) {
    for (const auto& [id, link] : links) {
        // A child created by code is not saved by SaveComponentsList, and its link is left out
        // with it.
        if (!link.child || link.child->IsCreatedByCode()) continue;
        TXML::Node& entry = node.AddNode(PropertyIdTable::Instance().GetName(id));
        entry.AddString("child_name", link.childName);
        entry.AddString("child_property_name", link.childPropertyName);
    }
}

// Appends to the list without clearing it. The stored TXML type decides the property type, with no
// conversion.
void LoadDifferenceList(const TXML::Node& node, std::vector<NamedPropertyValue>& list) {
    for (int i = 0; i < node.GetValueCount(); ++i) {
        NamedPropertyValue entry{node.GetValueName(i), PropertyValue()};
        switch (node.GetValueType(i)) {
            case TXML::TYPE_INT: entry.value = PropertyValue(node.GetInt(i)); break;
            case TXML::TYPE_FLOAT: entry.value = PropertyValue(node.GetFloat(i)); break;
            case TXML::TYPE_STRING: entry.value = PropertyValue(node.GetString(i)); break;
            case TXML::TYPE_BOOL: entry.value = PropertyValue(node.GetBool(i)); break;
            default: StdLib::FatalError("Cannot determine property type.");
        }
        list.push_back(std::move(entry));
    }
}

void SaveNamedValue(TXML::Node& node, const std::string& name, const PropertyValue& value) {
    switch (value.GetType()) {
        // An empty value writes nothing, so the name is absent from the saved node.
        case VT_EMPTY: break;
        case VT_INT: node.AddInt(name.c_str(), value.GetInt()); break;
        case VT_BOOL: node.AddBool(name.c_str(), value.GetBool()); break;
        case VT_FLOAT: node.AddFloat(name.c_str(), value.GetFloat()); break;
        case VT_STRING: node.AddString(name.c_str(), value.GetString()); break;
        default: StdLib::FatalError("неизвестный тип!");
    }
}

}  // namespace GUI
