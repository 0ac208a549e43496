/*
 * Builds the messages of the library's exceptions. Each constructor formats the node name, the
 * operation and the details into one string and passes it to TXMLException, which keeps it for
 * what(). The node and value are read only during construction, so an exception may outlive the
 * document it reports on.
 */
#include "txml/TXMLException.h"

#include <utility>

#include "StdLibrary/Std/FormatString.h"
#include "txml/Node.h"
#include "txml/QuotedText.h"
#include "txml/Value.h"

namespace TXML {

namespace {
// A null pointer must not reach a %s, so a missing operation or text prints as nothing.
const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }
// Node and value names come from files: they are quoted cut.
std::string NameOf(const Node& node) { return QuotedText(node.GetName()); }
}  // namespace

TXMLException::TXMLException(std::string text) : message(std::move(text)) {}

// The inner text is copied into the message, so the inner exception need not live on.
TXMLException::TXMLException(const std::string& text, const std::exception& inner)
    : message(text + inner.what()) {}

// The strings made by NameOf are temporaries that live until the whole initialiser is evaluated,
// which is long enough for FormatString to read their c_str().
EInvalidArgument::EInvalidArgument(const Node& node, const char* operation, const char* text)
    : TXMLException(StdLib::FormatString("TXML::Node(%s)->%s(): %s", NameOf(node).c_str(), OrEmpty(operation),
                                         OrEmpty(text))) {}

// Index 5 in a container of 3 ends the message with "Invalid index 5 (container.count=3)".
EInvalidArgument::EInvalidArgument(const Node& node, const char* operation, int index, int count)
    : TXMLException(StdLib::FormatString("TXML::Node(%s)->%s(): Invalid index %d (container.count=%d)",
                                         NameOf(node).c_str(), OrEmpty(operation), index, count)) {}

// Both types are given as tags and printed by name: the requested one first, then the one the
// value really has.
EInvalidType::EInvalidType(const Node& node, const Value& value, int requestedType, const char* operation)
    : TXMLException(StdLib::FormatString("TXML::Node(%s)->%s(): '%s' with type [%s] but value type is [%s]",
                                         NameOf(node).c_str(), OrEmpty(operation), QuotedText(value.Name()).c_str(),
                                         GetValueTypeName(requestedType), GetValueTypeName(value.Type()))) {}

EValueNotFound::EValueNotFound(const Node& node, const char* valueName, const char* operation)
    : TXMLException(StdLib::FormatString("TXML::Node(%s)->%s(): cannot find value '%s'", NameOf(node).c_str(),
                                         OrEmpty(operation), QuotedText(valueName).c_str())) {}

ENodeNotFound::ENodeNotFound(const Node& node, const char* childName, const char* operation)
    : TXMLException(StdLib::FormatString("TXML::Node(%s)->%s(): cannot find node '%s'", NameOf(node).c_str(),
                                         OrEmpty(operation), QuotedText(childName).c_str())) {}

// The node's name appears twice, once to identify the node and once as the name that was found
// instead of the required one.
ENodeNameCheckFailed::ENodeNameCheckFailed(const Node& node, const char* requiredName)
    : TXMLException(StdLib::FormatString("TXML::Node(%s): node name is '%s' but '%s' required",
                                         NameOf(node).c_str(), NameOf(node).c_str(),
                                         QuotedText(requiredName).c_str())) {}

}  // namespace TXML
