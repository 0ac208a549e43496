#pragma once
// The steps of reading and writing a component node, usable on their own.
//
// A component node holds, in this order: "name", "alias", "tabOrder", "template_name" (only when
// set), "is_template_instance" (only when true), and the child nodes "difference_list" (one typed
// value per property), "events", "link_table" (one node per link, named by the property, with
// "child_name" and "child_property_name") and "components" (one node per child, named by its
// class).
#include <map>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/NamedPropertyValue.h"
#include "GUI/SystemLevel/BaseComponents/PropertyLink.h"

namespace TXML {
class Node;
}

namespace GUI {

class BaseComponent;

// Creates, names, adds (last) and loads one child per node; a class name the application does
// not know (or a template it cannot instance) is logged and the node skipped.
void LoadComponentsList(const TXML::Node& components, BaseComponent& parent);
// One node per child that neither code nor a template made, named by its class.
void SaveComponentsList(TXML::Node& components, const std::vector<BaseComponent*>& children);
std::multimap<int, LoadedPropertyLink> LoadLinkTable(const TXML::Node& node);
// Links to unbound children and to children that code made are left out: the class makes them.
void SaveLinkTable(TXML::Node& node, const std::multimap<int, PropertyLink>& links);
// Appends one entry per value: int, float, string and bool; any other kind is fatal.
void LoadDifferenceList(const TXML::Node& node, std::vector<NamedPropertyValue>& list);
// An empty value writes nothing; an unknown type code is fatal.
void SaveNamedValue(TXML::Node& node, const std::string& name, const PropertyValue& value);

}  // namespace GUI
