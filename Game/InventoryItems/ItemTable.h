#pragma once
// What the artefact, elixir and enchantment tables share: a fixed number of records in file order,
// unique by name, each giving a perk that the perks table must know. A table is read from the
// children of a document's root, up to its capacity; a child whose name is taken or whose perk is
// unknown is left out with a console error (the table's own texts), and the rest are read.
#include <array>
#include <functional>
#include <string>

#include "Game/RPG/PerksDB.h"
#include "Game/Utility/GameDataTable.h"
#include "engine/core/ConsoleWriter.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace Game {

template <class Record, int Capacity>
class ItemTable {
public:
    static constexpr int CAPACITY = Capacity;

    int Count() const { return m_count; }
    const Record& At(int index) const { return m_records.at(static_cast<std::size_t>(index)); }
    // The record of that name, or null.
    const Record* Find(const eTag& name) const {
        for (int i = 0; i < m_count; ++i)
            if (m_records[static_cast<std::size_t>(i)].name == name) return &m_records[static_cast<std::size_t>(i)];
        return nullptr;
    }
    void ListNames(std::vector<eTag>& names) const {
        for (int i = 0; i < m_count; ++i) names.push_back(m_records[static_cast<std::size_t>(i)].name);
    }
    void Clear() { m_count = 0; }

protected:
    struct Texts {
        // Each takes the record (and the file) and writes its error line.
        std::function<void(xConsole::eWriter&, const Record&)> redefinition;
        std::function<void(xConsole::eWriter&, const Record&)> missingPerk;
    };

    // Reads the resource (the document library's exception leaves, naming the file; the table
    // keeps what it held).
    static void LoadFile(const std::string& file, const std::function<void(const TXML::Node&)>& loadRoot) {
        TXML::Document document;
        Utility::LoadGameDataTable(document, file);
        Utility::WithFileName(file, [&] { loadRoot(document.GetRoot()); });
    }

    void LoadRecords(const TXML::Node& root, const std::function<Record(const TXML::Node&)>& read, const Texts& texts) {
        const PerksDB* perks = PerksDB::Instance();
        for (int i = 0; i < root.GetNodeCount() && m_count < Capacity; ++i) {
            const Record record = read(root.GetNode(i));
            if (Find(record.name)) {
                xConsole::eWriter writer(xConsole::MODE_ERROR);
                texts.redefinition(writer, record);
                writer << xConsole::endl;
                continue;
            }
            if (!perks || !perks->Find(record.perk)) {
                xConsole::eWriter writer(xConsole::MODE_ERROR);
                texts.missingPerk(writer, record);
                writer << xConsole::endl;
                continue;
            }
            m_records[static_cast<std::size_t>(m_count++)] = record;
        }
    }

private:
    std::array<Record, Capacity> m_records{};
    int m_count = 0;
};

}  // namespace Game
