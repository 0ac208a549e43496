// The binary reader names its nodes straight from its string table.
#include "StdLibrary/Std/StringTable.h"
#include "txml/Node.h"

namespace TXML {

namespace {

std::string TableEntry(const StdLib::StringTable& strings, int index) {
    std::string text;
    strings.GetString(index, text);
    return text;
}

}  // namespace

Node::Node(const StdLib::StringTable& strings, int index) : Node(TableEntry(strings, index)) {}

}  // namespace TXML
