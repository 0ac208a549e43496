/*
 * Keeps the list of flag records and reads or writes an entity's values by flag number, which is
 * the record's position in that list. Register and Find go through a name index that must agree
 * with the list. Get prefers a value set on the entity and falls back to its definition, while the
 * storeable flag goes straight to the entity's own setting.
 */
#include "engine/entity/Flags.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/entity/Definition.h"
#include "engine/entity/Entity.h"

namespace xEntity::xFlags {

namespace {

struct eRecord {
    string name;
    int width;
    eCallback callback;
    uint32_t options = 0;
};

std::vector<eRecord>& Records() {
    // The order must match the constants 0, 1 and 2 in the header; the first flag added by
    // Register gets 3.
    static std::vector<eRecord> records = {
        {"dont_store_skeleton_state", 8, nullptr}, {"storeable", 8, nullptr}, {"not_fogable", 8, nullptr}};
    return records;
}

// The records' numbers by name: the game finds its flags by name in every frame (the fog's flags
// of every entity), so a name is one hash away instead of a walk through every record.
struct eNameHash {
    using is_transparent = void;
    // Together with is_transparent this lets Find search by string_view without building a string.
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using eIndex = std::unordered_map<string, int, eNameHash, std::equal_to<>>;
eIndex& Index() {
    static eIndex index = [] {
        eIndex made;
        for (size_t i = 0; i < Records().size(); ++i) made.emplace(Records()[i].name, static_cast<int>(i));
        return made;
    }();
    return index;
}

// Width 8 gives 0xFF, so setting 300 stores 44. Widths of 32 and more are handled apart, since
// shifting a 32-bit value by 32 is undefined.
uint32_t Mask(int width) { return width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u); }

bool Known(int id) { return id >= 0 && id < Count(); }

}  // namespace

int Register(std::string_view name, int width, eCallback callback) {
    if (const int id = Find(name); id >= 0) {
        // A repeated registration keeps the first width and the first callback; a new callback is
        // taken only if there was none.
        if (callback && !Records()[static_cast<size_t>(id)].callback) Records()[static_cast<size_t>(id)].callback = callback;
        return id;
    }
    Records().push_back({string(name), width < 1 ? 1 : width, callback});
    Index().emplace(string(name), Count() - 1);
    return Count() - 1;
}

int Find(std::string_view name) {
    const eIndex& index = Index();
    const auto found = index.find(name);
    return found == index.end() ? -1 : found->second;
}

// The reference holds only until a new name is registered, which may move the records.
const string& Name(int id) {
    static const string none;
    return Known(id) ? Records()[static_cast<size_t>(id)].name : none;
}

int Count() { return static_cast<int>(Records().size()); }

uint32_t Options(int id) { return Known(id) ? Records()[static_cast<size_t>(id)].options : 0u; }

void SetOptions(int id, uint32_t options) {
    if (Known(id)) Records()[static_cast<size_t>(id)].options = options;
}

uint32_t Get(const xRaw::eDefinition* definition, int id) {
    return definition && Known(id) && definition->HasFlag(Name(id)) ? 1u : 0u;
}

uint32_t Get(const eEntity* entity, int id) {
    if (!entity || !Known(id)) return 0;
    if (id == storeable) return entity->Storeable() ? 1u : 0u;
    const auto& values = entity->m_flagValues;
    // A negative entry means the flag was never set on this entity, so the definition decides. A
    // stored 0 counts as set and overrides the definition.
    if (static_cast<size_t>(id) < values.size() && values[static_cast<size_t>(id)] >= 0)
        return static_cast<uint32_t>(values[static_cast<size_t>(id)]);
    return Get(entity->Definition(), id);
}

void Set(eEntity* entity, int id, uint32_t value) {
    if (!entity || !Known(id)) return;
    const eRecord& record = Records()[static_cast<size_t>(id)];
    value &= Mask(record.width);
    if (id == storeable) {
        entity->Storeable(value != 0);
    } else {
        auto& values = entity->m_flagValues;
        // New entries are filled with -1, so lower flag numbers that were never set still follow
        // the definition.
        if (values.size() <= static_cast<size_t>(id)) values.resize(static_cast<size_t>(id) + 1, -1);
        values[static_cast<size_t>(id)] = value;
    }
    // Called after the value is stored, with the masked value, and also when the value did not
    // change.
    if (record.callback) record.callback(entity, id, value);
}

void Clear(eEntity* entity, int id) { Set(entity, id, 0); }

void ResetForTests() {
    Records().resize(3);
    // The index must lose the same entries as the list, or Find would return numbers past its end.
    std::erase_if(Index(), [](const auto& entry) { return entry.second >= 3; });
    for (eRecord& record : Records()) record.options = 0;
}

}  // namespace xEntity::xFlags
