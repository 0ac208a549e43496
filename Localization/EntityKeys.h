#pragma once
// The localization keys of an entity's name and description: # + entity name + _name / _desc.
#include <string>

namespace Localization {

void GenerateEntityNameKey(const std::string& entityName, std::string& key);
void GenerateEntityDescKey(const std::string& entityName, std::string& key);
// The rich-text value of a control's name and about pair for a base key:
// "name{#" + key + "_name}about{#" + key + "_desc}".
void MakeNameAboutProperty(const std::string& baseKey, std::string& text);

}  // namespace Localization
