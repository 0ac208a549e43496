/*
 * Fills a short list of display timings from an XML file and answers lookups by name. Load reads
 * the document and hands its root to LoadFromRoot, which rebuilds the list row by row; a failed
 * read leaves a single default entry instead. Both ways put the default entry first, because Find
 * falls back on the front of the list. The instance pointer is only stored here, so whoever sets
 * it manages the table's lifetime.
 */
#include "Game/EntityExtenders/EmotionsDB.h"

#include <algorithm>

#include "Game/Utility/GameDataTable.h"
#include "engine/core/Colors.h"
#include "engine/core/ConsoleWriter.h"
#include "txml/Document.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace Game::AI {

namespace {
EmotionsDB* g_instance = nullptr;
}

EmotionsDB* EmotionsDB::Instance() { return g_instance; }
void EmotionsDB::SetInstance(EmotionsDB* table) { g_instance = table; }

void EmotionsDB::Load() {
    const string file = FILE;
    TXML::Document document;
    // Why the file could not be read, for the line after "Cannot load": the maker of the table
    // is told what is wrong, not only that something is.
    string fault;
    try {
        Utility::LoadGameDataTable(document, file);
        // An empty fault means success, so a missing root has to set one; otherwise GetRoot would
        // be reached without a root.
        if (!document.GetRootPtr()) fault = file + ": the document has no root node";
    } catch (const TXML::TXMLException& error) {
        fault = error.what();
    }
    if (!fault.empty()) {
        // One line: the library's text may quote the file's own line breaks.
        std::replace_if(fault.begin(), fault.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        // The table keeps its default entry: every emotion then shows with the default rhythm.
        xConsole::eWriter(3) << "Cannot load \"" << file << "\" document." << xConsole::endl;
        xConsole::eWriter(3) << fault << xConsole::endl;
        // Also drops the entries of an earlier successful load.
        m_entries.assign(1, Entry());
        return;
    }
    xConsole::eWriter() << xColors::YELLOW << "Loaded file \"" << file << "\"." << xConsole::endl;
    Utility::WithFileName(file, [&] { LoadFromRoot(document.GetRoot(), file); });
}

void EmotionsDB::LoadFromRoot(const TXML::Node& root, const string& file) {
    m_entries.clear();
    m_entries.reserve(CAPACITY);
    m_entries.push_back(Entry());
    const int rows = root.GetNodeCount();
    if (rows == 0) xConsole::eWriter(3) << "File " << file << " hasn't any emotion!!!" << xConsole::endl;
    // The default entry takes one of the 8 places, so 7 rows fit and an eighth already brings the
    // warning.
    if (rows >= CAPACITY)
        xConsole::eWriter(3) << "There is " << CAPACITY << " room for emotion but decalared " << rows << " in file=" << file
                             << " !!!" << xConsole::endl;
    // The limit counts entries, not rows: a skipped duplicate uses no place, so 8 rows with one
    // duplicate are all read.
    for (int i = 0; i < rows && static_cast<int>(m_entries.size()) < CAPACITY; ++i) {
        const TXML::Node& row = root.GetNode(i);
        const string text = row.GetString("name");
        const eTag name = text.empty() ? eTag() : eTag(text);
        bool known = false;
        // The default entry is compared too, so a row without a name matches its empty tag and is
        // skipped as a redefinition.
        for (const Entry& entry : m_entries) known = known || entry.name == name;
        if (known) {
            xConsole::eWriter(3) << "Emotion=" << name.str() << " redifinition. Check file=" << file << " for errors."
                                 << xConsole::endl;
            continue;
        }
        Entry entry;
        entry.name = name;
        const TXML::Node& logic = row.FindNode("Logic");
        // The entry's own initial values serve as fallbacks: a time missing from the node stays 1,
        // a pause 0.
        entry.time = logic.GetFloat("time", entry.time);
        entry.pause = logic.GetFloat("pause", entry.pause);
        entry.success = logic.GetFloat("success", entry.success);
        m_entries.push_back(entry);
    }
}

const EmotionsDB::Entry& EmotionsDB::Find(const eTag& name) const {
    // Static because a reference is returned, and the list may be empty before Load or after
    // Clear. References into the list itself do not outlive a reload.
    static const Entry defaults;
    for (const Entry& entry : m_entries)
        if (entry.name == name) return entry;
    return m_entries.empty() ? defaults : m_entries.front();
}

}  // namespace Game::AI
