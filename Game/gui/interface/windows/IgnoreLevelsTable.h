#pragma once
// The levels a campaign leaves out of the strategic map's prerequisite list, from
// "/gameData/Campaigns/IgnoreLevelsGUI.xml": the root "Campaings" holds one node per campaign,
// named by the campaign, whose child nodes are named by the levels to leave out.
//
// The file is read once, on first use. A file that is missing or cannot be read is reported on the
// console, naming it, and counts as an empty table; a root of another name is the XML library's
// fatal error (the file is shipped data).
#include <map>
#include <set>
#include <string>

namespace TXML {
class Node;
}

namespace Game::Ui {

class IgnoreLevelsTable {
public:
    static constexpr const char* kFileName = "/gameData/Campaigns/IgnoreLevelsGUI.xml";

    // Replaces the table with the document's (its root node).
    void Read(const TXML::Node& root);
    // Reads the file; false (reported, table empty) when it is missing or unreadable.
    bool Load();
    bool IsHidden(const std::string& levelName, const std::string& campaignName) const;
    void Clear() { m_levels.clear(); }

    // The table of the process, loaded on first use.
    static IgnoreLevelsTable& Shared();
    // Forgets the shared table, so that the next use loads it again (tests).
    static void ResetShared();

private:
    std::map<std::string, std::set<std::string>> m_levels;
};

// Whether the campaign's table entry lists the level.
bool IsLevelHiddenFromPrerequisites(const std::string& levelName, const std::string& campaignName);

}  // namespace Game::Ui
