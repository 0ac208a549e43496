#pragma once
// A named, ready-made component tree (the prototype) that the interface copies on demand: list
// items, repeated buttons, frames shared by many windows.
//
// In a templates document a template is a node named by the template, whose first child is the
// prototype's component node, named by the class to create (which may itself be a template).
#include <string>
#include <vector>

namespace TXML {
class Node;
}

namespace GUI {

class BaseComponent;

class Template {
public:
    Template() = default;
    // Deletes the prototype.
    virtual ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The name becomes the node's; the prototype is made from the node's first child. A first
    // child naming neither a class nor a template fails a check (false when it is dismissed).
    // A node without children throws the document library's EInvalidArgument.
    virtual bool TXMLLoad(const TXML::Node& node);
    // Adds the prototype's node (named by its class) to the node; nothing without a prototype.
    virtual bool TXMLSave(TXML::Node& node) const;

    // A clone of the prototype named "<name>_<template>" (alias too), whose components below
    // the root are marked as template parts. Owned by the caller.
    BaseComponent* CreateInstance() const;
    // The templates that instances inside the prototype come from, depth first (an instance's
    // inside is not visited); a name may repeat.
    void FindDependencies(std::vector<std::string>& out) const;

    const std::string& GetName() const { return m_name; }
    const BaseComponent* GetPrototype() const { return m_prototype; }
    // Takes the component (deleting the previous prototype) and its name as the template's.
    void SetPrototype(BaseComponent* component);

private:
    BaseComponent* m_prototype = nullptr;
    std::string m_name;
};

}  // namespace GUI
