/*
 * Keeps two separate tables of check functions, one for scene extenders and one for entity
 * extenders, keyed by lower-cased name. Registering and finding both go through Key, so "Kingdoms"
 * and "kingdoms" share one entry. A name without an entry is answered with null.
 */
#include "engine/scene/SavedBlockChecks.h"

#include <cctype>
#include <map>
#include <string>

namespace xScene {

namespace {

using eChecks = std::map<std::string, eBlockCheck>;

// Built at the first call, so a registration made during static initialisation finds a ready
// table.
eChecks& SceneChecks() {
    static eChecks checks;
    return checks;
}

eChecks& EntityChecks() {
    static eChecks checks;
    return checks;
}

std::string Key(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

eBlockCheck Find(const eChecks& checks, std::string_view name) {
    const auto found = checks.find(Key(name));
    return found == checks.end() ? nullptr : found->second;
}

}  // namespace

void RegisterSceneBlockCheck(std::string_view extender, eBlockCheck check) { SceneChecks()[Key(extender)] = check; }
void RegisterEntityBlockCheck(std::string_view extender, eBlockCheck check) { EntityChecks()[Key(extender)] = check; }
eBlockCheck FindSceneBlockCheck(std::string_view extender) { return Find(SceneChecks(), extender); }
eBlockCheck FindEntityBlockCheck(std::string_view extender) { return Find(EntityChecks(), extender); }

}  // namespace xScene
