/*
 * Caches definitions by id and reads them on first request. An id is in one of three states:
 * absent (not tried, or no file found), null (reading failed) or loaded. Load throws on the first
 * failure, while Definition turns a format error into a report and null; after that both answer
 * null without reading again.
 */
#include "engine/entity/Definitions.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/entity/Definition.h"
#include "engine/io/NameItem.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"

namespace xEntity::xRaw {

namespace {

// Loaded definitions; null for one whose file failed to load (reported once).
std::map<eId, std::unique_ptr<eDefinition>>& Loaded() {
    static std::map<eId, std::unique_ptr<eDefinition>> loaded;
    return loaded;
}

bool EndsWithDef(const std::string& name) {
    // A bare ".def" is refused, since a name must come before the ending.
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".def") == 0;
}

}  // namespace

std::map<eId, eDesc> Descs() {
    std::map<eId, eDesc> descs;
    for (const auto& [name, item] : xIo::xRepository::Items()) {
        if (!EndsWithDef(name)) continue;
        // emplace keeps the first resource when two names give the same id.
        descs.emplace(eId(xIo::GetItem(name, xIo::IO_NAME)), eDesc{name});
    }
    return descs;
}

const eDefinition* Load(const eId& id) {
    if (!id.Valid()) return nullptr;
    auto& loaded = Loaded();
    auto it = loaded.find(id);
    if (it != loaded.end()) return it->second.get();
    const string resource = id.ResourceName();
    // A missing resource leaves no entry, so a later call looks again.
    if (resource.empty()) return nullptr;
    xIo::xSdl::eReader reader(resource);
    if (!reader.IsOpen()) return nullptr;
    try {
        auto definition = eDefinition::Read(id, reader);
        if (!reader.CheckEOF()) reader.Fail("unexpected text after the definition");
        return (loaded[id] = std::move(definition)).get();
    } catch (...) {
        loaded[id] = nullptr;  // not read again: the report is given once
        throw;
    }
}

const eDefinition* Definition(const eId& id) {
    if (!id.Valid()) return nullptr;
    auto& loaded = Loaded();
    auto it = loaded.find(id);
    if (it != loaded.end()) return it->second.get();
    try {
        return Load(id);
    } catch (const xIo::xSdl::EFormat& error) {
        xDebug::Error("engine/entity/Definitions", __LINE__,
                      format("definition \"%1%\" not loaded: %2%", id.Text(), error.what()).str());
    }
    return nullptr;
}

const eDefinition* Install(const eId& id, xIo::xSdl::eReader& reader) {
    auto& loaded = Loaded();
    // A null entry from a failed load counts as present too. If Read throws below, no entry is
    // made and the id can be installed again.
    if (loaded.count(id)) throw std::logic_error("definition \"" + id.Text() + "\" is already loaded");
    auto definition = eDefinition::Read(id, reader);
    return (loaded[id] = std::move(definition)).get();
}

bool Known(const eId& id) {
    if (!id.Valid()) return false;
    auto it = Loaded().find(id);
    if (it != Loaded().end()) return it->second != nullptr;
    // True for an untried id means that a resource exists, not that it will load.
    return !id.ResourceName().empty();
}

// Destroys the definitions, so pointers handed out earlier no longer hold. Failed ids are
// forgotten and will be read again.
void ResetDefinitions() { Loaded().clear(); }

}  // namespace xEntity::xRaw
