#include "txml/TXMLException.h"

#include <utility>

#include "StdLibrary/Std/FormatString.h"
#include "txml/Node.h"
#include "txml/Value.h"

namespace TXML {

namespace {
const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }
}  // namespace

TXMLException::TXMLException(std::string text) : message(std::move(text)) {}

TXMLException::TXMLException(const std::string& text, const std::exception& inner)
    : message(text + inner.what()) {}

EInvalidArgument::EInvalidArgument(const Node& node, const char* operation, const char* text)
    : TXMLException(StdLib::FormatString("TXML::Node(%s)->%s(): %s", node.GetName().c_str(),
                                         OrEmpty(operation), OrEmpty(text))) {}

EInvalidArgument::EInvalidArgument(const Node& node, const char* operation, int index, int count)
    : TXMLException(StdLib::FormatString("TXML::Node(%s)->%s(): Invalid index %d (container.count=%d)",
                                         node.GetName().c_str(), OrEmpty(operation), index, count)) {}

EInvalidType::EInvalidType(const Node& node, const Value& value, int requestedType, const char* operation)
    : TXMLException(StdLib::FormatString("TXML::Node(%s)->%s(): '%s' with type [%s] but value type is [%s]",
                                         node.GetName().c_str(), OrEmpty(operation), value.name.c_str(),
                                         GetValueTypeName(requestedType), GetValueTypeName(value.type))) {}

EValueNotFound::EValueNotFound(const Node& node, const char* valueName, const char* operation)
    : TXMLException(StdLib::FormatString("TXML::Node(%s)->%s(): cannot find value '%s'", node.GetName().c_str(),
                                         OrEmpty(operation), OrEmpty(valueName))) {}

ENodeNotFound::ENodeNotFound(const Node& node, const char* childName, const char* operation)
    : TXMLException(StdLib::FormatString("TXML::Node(%s)->%s(): cannot find node '%s'", node.GetName().c_str(),
                                         OrEmpty(operation), OrEmpty(childName))) {}

ENodeNameCheckFailed::ENodeNameCheckFailed(const Node& node, const char* requiredName)
    : TXMLException(StdLib::FormatString("TXML::Node(%s): node name is '%s' but '%s' required",
                                         node.GetName().c_str(), node.GetName().c_str(),
                                         OrEmpty(requiredName))) {}

}  // namespace TXML
