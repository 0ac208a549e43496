/*
 * Reads node attributes that have to be present: each typed reader first gets the attribute's
 * index from Require, which throws when there is none, and then reads the value at that index.
 */
#include "GUI/GUIUtils/RequiredAttributes.h"

#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace GUI {
namespace {

// The operation text only goes into the exception, to tell which kind of read failed.
int Require(const TXML::Node& node, const char* name, const char* operation) {
    const int index = node.FindAttribute(name);
    if (index < 0) throw TXML::EValueNotFound(node, name, operation);
    return index;
}

}  // namespace

std::string RequiredString(const TXML::Node& node, const char* name) {
    return node.GetAttrStringAt(Require(node, name, "GetAttrString"));
}

int RequiredInt(const TXML::Node& node, const char* name) {
    return node.GetAttrIntAt(Require(node, name, "GetAttrInt"));
}

float RequiredFloat(const TXML::Node& node, const char* name) {
    return node.GetAttrFloatAt(Require(node, name, "GetAttrFloat"));
}

bool RequiredBool(const TXML::Node& node, const char* name) {
    return node.GetAttrBoolAt(Require(node, name, "GetAttrBool"));
}

}  // namespace GUI
