#pragma once
// The definitions known to the engine: every ".def" resource of the repository is a description
// (its raw id is the file's base name, lower-cased), listed by Descs without loading it; a
// definition is loaded on first use (eId::Entity, eSpawn) and kept.
#include <map>

#include "engine/core/String.h"
#include "engine/entity/RawId.h"

namespace xIo::xSdl {
class eReader;
}

namespace xEntity::xRaw {

class eDefinition;

struct eDesc {
    string resource;  // "/entity/units/heroes/hero_warrior.def": folder = item 0, type name = item 1
};

// Every ".def" resource of the repository by raw id (when two folders hold the same file name,
// the first in name order), in the id order.
std::map<eId, eDesc> Descs();

// The loaded definition, loading it when needed; null for an invalid or unknown id. A definition
// whose file is malformed is reported once through xDebug::Error (the text names the file, line
// and item) and answers null from then on.
const eDefinition* Definition(const eId& id);
// Loads a definition now; throws xIo::xSdl::EFormat for bad data. Null for an unknown id.
const eDefinition* Load(const eId& id);
// Reads a definition from a reader under an id that is not loaded yet (tests, tools); throws
// xIo::xSdl::EFormat for bad data and std::logic_error for an id already loaded.
const eDefinition* Install(const eId& id, xIo::xSdl::eReader& reader);
// Whether a definition of that id is loaded or has a ".def" file (without loading it).
bool Known(const eId& id);
// Tests: forgets every loaded definition. No entity made from one may be alive.
void ResetDefinitions();

}  // namespace xEntity::xRaw
