/*
 * Builds mission records from the repository's resource paths and answers questions about them.
 * CollectMissions walks the keys under one folder and hands each to a MissionInfoCollector, which
 * drops other file types and appends a record for the rest. The text functions and finders then
 * only read those records. The id given while collecting ties them together: it feeds the fallback
 * title and the briefing key, and both finders compare it.
 */
#include "Game/gui/interface/windows/utils/MissionInfo.h"

#include "Game/Utility/Localize.h"
#include "Game/gui/interface/windows/LoadingScreenWindow.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/Repository.h"

namespace Game::Ui {

namespace {

bool HasMissionExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.find_last_of("/\\");
    // A dot before the last separator belongs to a folder name: "maps.mi/readme" has its dot at 4
    // and its slash at 7, so it is refused.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    const std::string extension = path.substr(dot + 1);
    return extension.size() == 2 && (extension[0] == 'm' || extension[0] == 'M') &&
           (extension[1] == 'i' || extension[1] == 'I');
}

std::string Localized(const std::string& key) {
    std::string text;
    Localize(key, text);
    return text;
}

}  // namespace

void MissionInfoCollector::operator()(const std::string& path) {
    if (!HasMissionExtension(path)) return;
    const size_t last = path.find_last_of("/\\");
    // The search starts at 1 so that a leading separator is not taken for the first one.
    // "maps/multi/duel.mi" gives first 4 and last 10, hence folder "multi" and name "duel";
    // "maps/duel.mi" has first equal to last and leaves the folder empty.
    const size_t first = path.size() > 1 ? path.find_first_of("/\\", 1) : std::string::npos;
    MissionInfo record;
    record.id = std::to_string(++m_count);
    record.path = path;
    const size_t nameStart = last == std::string::npos ? 0 : last + 1;
    record.name = path.substr(nameStart, path.rfind('.') - nameStart);
    if (first != std::string::npos && last != std::string::npos && first < last)
        record.folder = path.substr(first + 1, last - first - 1);
    StdLib::LogStream() << LOG_PREFIX("GUI") << "mission found: " << record.id << ":" << record.name << std::endl;
    m_records.push_back(std::move(record));
}

void CollectMissions(const std::string& resourceFolder, MissionInfos& records) {
    std::string folder = xIo::xRepository::Name(resourceFolder);
    if (folder.empty()) return;
    // Without the closing slash the prefix "maps" would also match keys such as "maps2/duel.mi".
    if (folder.back() != '/') folder += '/';
    // A new collector numbers from 1 again while records are appended, so ids stay unique only
    // when the vector comes in empty.
    MissionInfoCollector collect(records);
    const auto& items = xIo::xRepository::Items();
    for (auto it = items.lower_bound(folder); it != items.end() && it->first.compare(0, folder.size(), folder) == 0; ++it)
        collect(it->first);
}

std::string GetMissionDisplayName(const MissionInfo& record) {
    if (record.name.empty()) return std::string();
    const std::string key = "#" + record.name + "_name";
    if (HasLocalizationKey(key)) return Localized(key);
    return record.id + ":" + record.name;
}

std::string GetMissionBriefing(const MissionInfo& record) {
    if (record.id.empty()) return std::string();
    std::string key;
    Localization::GenerateBriefingKey(record.id, key);
    return HasLocalizationKey(key) ? Localized(key) : std::string();
}

// The result points into the vector, so it is valid only until the records are changed or
// reallocated.
const MissionInfo* FindMissionById(const MissionInfos& records, const std::string& id) {
    if (id.empty()) return nullptr;
    for (const MissionInfo& record : records)
        if (record.id == id) return &record;
    return nullptr;
}

const MissionInfo* FindMissionByLocation(const MissionInfos& records, const xScene::eLocation& location) {
    xConsole::eWriter(1) << location.Folder() << ":" << location.Level() << xConsole::endl;
    for (const MissionInfo& record : records)
        if (record.id == location.Folder() && record.name == location.Level()) return &record;
    return nullptr;
}

}  // namespace Game::Ui
