#pragma once
// Property names to small integer ids and back. Ids are handed out in the order in which names
// are first asked for and never change while the process runs, so components can keep their
// properties in vectors indexed by id.
//
// Freezing: the application gives every registered class's property names their ids and then
// freezes the table. The ids below the limit are exactly the properties some class declares;
// names met later (window files, messages, game code) still get ids, at or above the limit.
#include <cstdint>
#include <map>
#include <string>

namespace GUI {

class PropertyIdTable {
public:
    // The process's table, created on first use. Inline: every property read of every component
    // asks for it.
    static PropertyIdTable& Instance() {
        static PropertyIdTable table;
        return table;
    }

    // A separate table; the process uses Instance().
    PropertyIdTable() = default;
    PropertyIdTable(const PropertyIdTable&) = delete;
    PropertyIdTable& operator=(const PropertyIdTable&) = delete;

    // The id of the name, handing out the next id to a name not seen before. Names are told
    // apart by their hash: a new name whose hash an earlier, different name already has is a
    // fatal error, since the two would silently share one property.
    int GetId(const std::string& name);
    // The name of the id; empty for an id never handed out.
    std::string GetName(int id) const;

    // Fixes the limit at the number of ids handed out so far; later calls change nothing.
    void Freeze();
    bool IsFrozen() const { return m_frozen; }
    int GetLimit() const { return m_limit; }
    // The process table's limit, without the guarded look-up of Instance(): every property
    // read checks it.
    static int ProcessLimit() { return s_processLimit; }
    int GetCount() const { return m_nextId; }

    // Writes "property_ids.txt" in the current folder, one "<id> <name>" line per id in id
    // order; writes nothing when the file cannot be opened.
    void DumpIds() const;

private:
    std::map<uint32_t, int> m_hashIndex;
    std::map<int, std::string> m_nameIndex;
    int m_nextId = 0;
    int m_limit = 0;
    bool m_frozen = false;
    static inline constinit int s_processLimit = 0;
};

// The id of a property name in the process's table.
int GetPropertyId(const std::string& name);

}  // namespace GUI
