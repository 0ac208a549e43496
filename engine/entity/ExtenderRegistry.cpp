/*
 * Finds extender classes by name and builds extenders through their factories. Registered records
 * are searched before the engine's own, so a registered record wins over an engine extender of the
 * same name.
 */
#include "engine/entity/ExtenderRegistry.h"

#include <cctype>

#include "engine/entity/EngineExtenders.h"
#include "engine/entity/FastId.h"

namespace xEntity {

void RegisterExtender(eExtenderEntry& entry) { eExtenderEntry::eDef::Get().Append(entry); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for a negative char other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

eExtenderEntry* FindExtenderEntry(std::string_view name) {
    auto& list = eExtenderEntry::eDef::Get();
    if (eExtenderEntry* exact = list.Find(name)) return exact;
    // Definitions and saves deliver block names lower-cased ("SoftDeleter" reads as "softdeleter").
    for (eExtenderEntry& entry : list) {
        if (entry.Name() && SameIgnoringCase(entry.Name(), name)) return &entry;
    }
    return FindEngineExtender(name);
}

eExtender* CreateExtender(std::string_view name) {
    eExtenderEntry* entry = FindExtenderEntry(name);
    if (!entry || !entry->Factory()) return nullptr;
    return entry->Factory()();
}

void ResetExtenderRegistry() {
    eExtenderEntry::eDef::Get().Reset();
    // The slot indexes restart together with the list, so indexes obtained before the reset must
    // not be used afterwards.
    ResetFastIds();
}

}  // namespace xEntity
