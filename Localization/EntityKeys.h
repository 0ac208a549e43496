#pragma once
// The localization keys of an entity's name and description: # + entity name + _name / _desc.
#include <string>

namespace Localization {

void GenerateEntityNameKey(const std::string& entityName, std::string& key);
void GenerateEntityDescKey(const std::string& entityName, std::string& key);

}  // namespace Localization
