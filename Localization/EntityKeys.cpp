/*
 * Builds the text keys of an entity from its name, writing into a string the caller passes.
 */
#include "Localization/EntityKeys.h"

#include "StdLibrary/Std/Assert.h"

namespace Localization {
namespace {

void Generate(const std::string& entityName, const char* suffix, std::string& key) {
    // The key is cleared before the name is read, so the two must not be the same string.
    key.clear();
    // Six covers '#' and a five-character suffix such as "_name".
    key.reserve(entityName.size() + 6);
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

void MakeNameAboutProperty(const std::string& baseKey, std::string& text) {
    text.clear();
    // The fixed parts take 25 characters and the base key appears twice, so the text fits.
    text.reserve(baseKey.size() * 2 + 26);
    text += "name{#";
    text += baseKey;
    text += "_name}about{#";
    text += baseKey;
    text += "_desc}";
}

}  // namespace Localization
