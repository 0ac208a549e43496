#pragma once
// Attributes that a resource document must carry. A missing one throws TXML::EValueNotFound
// naming the node and the attribute, to the loader's caller.
#include <string>

namespace TXML {
class Node;
}

namespace GUI {

std::string RequiredString(const TXML::Node& node, const char* name);
int RequiredInt(const TXML::Node& node, const char* name);
float RequiredFloat(const TXML::Node& node, const char* name);
bool RequiredBool(const TXML::Node& node, const char* name);

}  // namespace GUI
