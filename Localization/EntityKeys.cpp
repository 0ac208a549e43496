#include "Localization/EntityKeys.h"

#include "StdLibrary/Std/Assert.h"

namespace Localization {
namespace {

void Generate(const std::string& entityName, const char* suffix, std::string& key) {
    key.clear();
    key += '#';
    key += entityName;
    key += suffix;
}

}  // namespace

void GenerateEntityNameKey(const std::string& entityName, std::string& key) {
    AssertEx(!entityName.empty(), "entity name is empty");
    Generate(entityName, "_name", key);
}

void GenerateEntityDescKey(const std::string& entityName, std::string& key) {
    AssertEx(!entityName.empty(), "entity name is empty");
    Generate(entityName, "_desc", key);
}

}  // namespace Localization
