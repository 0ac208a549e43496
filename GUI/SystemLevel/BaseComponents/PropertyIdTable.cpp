/*
 * Gives names their ids through a map keyed by hash, and finds names again through a second map
 * keyed by id. GetId adds to both maps together, so each id handed out has a name. Freeze only
 * records the count at that moment and does not stop GetId.
 */
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"

#include <string>

#include "StdLibrary/IO/FileStreamOut.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/StringHash.h"

namespace GUI {

int PropertyIdTable::GetId(const std::string& name) {
    const uint32_t hash = StdLib::StringHash(name);
    const auto found = m_hashIndex.find(hash);
    if (found != m_hashIndex.end()) {
        const std::string& known = m_nameIndex[found->second];
        // The index holds hashes only, so the stored name has to be compared to notice a
        // collision.
        if (known != name)
            StdLib::FatalError("Property names \"%s\" and \"%s\" have the same hash 0x%08X", known.c_str(),
                               name.c_str(), hash);
        return found->second;
    }
    // Ids start at 0, so the next id is also the count so far.
    const int id = m_nextId++;
    m_hashIndex.emplace(hash, id);
    m_nameIndex.emplace(id, name);
    return id;
}

std::string PropertyIdTable::GetName(int id) const {
    const auto found = m_nameIndex.find(id);
    return found == m_nameIndex.end() ? std::string() : found->second;
}

void PropertyIdTable::Freeze() {
    if (m_frozen) return;
    m_limit = m_nextId;
    m_frozen = true;
    // A separate table must not change the limit that property reads check.
    if (this == &Instance()) s_processLimit = m_limit;
}

void PropertyIdTable::DumpIds() const {
    // Replaced whole or not at all, like every file the system writes; a failure stays silent.
    StdLib::FileStreamOut out("property_ids.txt");
    if (!out.IsOpened()) return;
    std::string text;
    for (const auto& [id, name] : m_nameIndex) text += std::to_string(id) + ' ' + name + '\n';
    out.Write(text.data(), static_cast<int>(text.size()));
    out.Commit();
}

int GetPropertyId(const std::string& name) { return PropertyIdTable::Instance().GetId(name); }

}  // namespace GUI
