#pragma once
// The records of the mission files a front-end list shows (the lobby's multiplayer missions, the
// single missions): one record per ".mi" file found, numbered from 1 in the order found, with its
// display name and briefing text, and look-ups by id and by location.
#include <string>
#include <vector>

#include "engine/scene/Location.h"

namespace Game::Ui {

struct MissionInfo {
    std::string id;      // "1", "2", ... in the order the collector accepted the files
    std::string folder;  // the path between its first separator (from the second character) and its last
    std::string name;    // the file name without folder and extension
    std::string path;    // as found

    // folder + ":" + name.
    std::string LocationText() const { return folder + ":" + name; }
};

using MissionInfos = std::vector<MissionInfo>;

// Turns each file path it is given into a record (files without the extension "mi", in any case,
// are passed over) and logs "mission found: " with the record's id and name.
class MissionInfoCollector {
public:
    explicit MissionInfoCollector(MissionInfos& records) : m_records(records) {}
    void operator()(const std::string& path);

private:
    int m_count = 0;
    MissionInfos& m_records;
};

// Every ".mi" resource below the folder (a repository name), in the repository's order.
void CollectMissions(const std::string& resourceFolder, MissionInfos& records);

// "" for an empty name; the localized "#" + name + "_name" when held; else id + ":" + name.
std::string GetMissionDisplayName(const MissionInfo& record);
// "" for an empty id; the localized briefing key of the id when held; else "".
std::string GetMissionBriefing(const MissionInfo& record);
// Null for an empty text or no record of that id.
const MissionInfo* FindMissionById(const MissionInfos& records, const std::string& id);
// The first record whose id and name are the location's two names (written to the console).
const MissionInfo* FindMissionByLocation(const MissionInfos& records, const xScene::eLocation& location);

}  // namespace Game::Ui
