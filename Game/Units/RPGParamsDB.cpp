/*
 * Flattens the two-level unit document into one fixed array of statistic blocks and indexes it by
 * type name. Load reads the file and passes its root to LoadFromRoot, which resets the blocks it
 * will use before filling them; Find then answers pointers into the array.
 */
#include "Game/Units/RPGParamsDB.h"

#include "Game/Units/EffectorParams.h"
#include "Game/Utility/GameDataTable.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Format.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace Game {

namespace {
RPGParamsDB* g_instance = nullptr;
}

// Allocated once at full size, so pointers from Find stay valid across a reload, though their
// contents change.
RPGParamsDB::RPGParamsDB() : m_records(new StatBlock[CAPACITY]) {}

RPGParamsDB* RPGParamsDB::Instance() { return g_instance; }
void RPGParamsDB::SetInstance(RPGParamsDB* table) { g_instance = table; }

void RPGParamsDB::Load() {
    TXML::Document document;
    Utility::LoadGameDataTable(document, FILE_NAME);
    Utility::WithFileName(FILE_NAME, [&] { LoadFromRoot(document.GetRoot()); });
}

void RPGParamsDB::LoadFromRoot(const TXML::Node& root) {
    m_index.clear();
    m_count = 0;
    int total = 0;
    for (int g = 0; g < root.GetNodeCount(); ++g) total += root.GetNode(g).GetNodeCount();
    if (total > CAPACITY)
        xConsole::eWriter(xConsole::MODE_ERROR)
            << format("%1%: %2% unit records, the first %3% are kept", FILE_NAME, total, CAPACITY) << xConsole::endl;
    m_count = total < CAPACITY ? total : CAPACITY;
    for (int i = 0; i < m_count; ++i) m_records[i] = StatBlock::TableDefault();

    int index = 0;
    for (int g = 0; g < root.GetNodeCount() && index < m_count; ++g) {
        const TXML::Node& group = root.GetNode(g);
        // With 230 records index stops at 200, and the last 30 are skipped.
        for (int r = 0; r < group.GetNodeCount() && index < m_count; ++r, ++index) {
            const TXML::Node& record = group.GetNode(r);
            const std::string type = Utility::RequiredAttrString(record, "type");
            EffectorParams::ReadBlock(m_records[index], record);
            // The first index of a repeated type is kept; the later record still takes a slot and
            // counts in Count.
            m_index.emplace(type, index);
        }
    }
}

const StatBlock* RPGParamsDB::Find(const eTag& type) const {
    const auto found = m_index.find(type.str());
    return found == m_index.end() ? nullptr : &m_records[found->second];
}

}  // namespace Game
