/*
 * Reads an XML list of levels per campaign into a map of name sets and answers whether a level is
 * listed for a campaign. One static table serves the process: the free function asks Shared, which
 * loads on first use, and Load passes the parsed root to Read. After a failed load the table is
 * empty, so no level counts as hidden.
 */
#include "Game/gui/interface/windows/IgnoreLevelsTable.h"

#include <memory>

#include "Game/Utility/ZORFileStreamIn.h"
#include "engine/core/ConsoleWriter.h"
#include "txml/Document.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace Game::Ui {

namespace {

struct SharedTable {
    IgnoreLevelsTable table;
    bool loaded = false;
};

SharedTable& Table() {
    static SharedTable shared;
    return shared;
}

}  // namespace

void IgnoreLevelsTable::Read(const TXML::Node& root) {
    root.CheckName("Campaings");
    m_levels.clear();
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const TXML::Node& campaign = root.GetNode(i);
        // Indexing creates the entry even for a campaign without children, and a second node of
        // the same name adds to the same set.
        std::set<std::string>& levels = m_levels[campaign.GetName()];
        for (int j = 0; j < campaign.GetNodeCount(); ++j) levels.insert(campaign.GetNode(j).GetName());
    }
}

bool IgnoreLevelsTable::Load() {
    m_levels.clear();
    try {
        Utility::ZORFileStreamIn stream(kFileName);
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, kFileName);
        Read(document.GetRoot());
        return true;
    } catch (const TXML::TXMLException& error) {
        m_levels.clear();
        xConsole::eWriter(xConsole::MODE_ERROR) << kFileName << ": " << error.what() << xConsole::endl;
        return false;
    }
}

// Uses find, so an unknown campaign gives false and adds no entry. Both names must match exactly,
// case included.
bool IgnoreLevelsTable::IsHidden(const std::string& levelName, const std::string& campaignName) const {
    const auto found = m_levels.find(campaignName);
    return found != m_levels.end() && found->second.count(levelName) > 0;
}

IgnoreLevelsTable& IgnoreLevelsTable::Shared() {
    SharedTable& shared = Table();
    if (!shared.loaded) {
        // A file that cannot be read is reported once and counts as empty from then on, so that
        // hovering the map does not repeat the report for every marker.
        shared.table.Load();
        shared.loaded = true;
    }
    return shared.table;
}

void IgnoreLevelsTable::ResetShared() {
    // Emptied in place: a reference obtained earlier from Shared stays valid but sees an empty
    // table until the next load.
    Table().table.Clear();
    Table().loaded = false;
}

bool IsLevelHiddenFromPrerequisites(const std::string& levelName, const std::string& campaignName) {
    return IgnoreLevelsTable::Shared().IsHidden(levelName, campaignName);
}

}  // namespace Game::Ui
