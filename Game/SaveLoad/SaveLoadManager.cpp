#include "Game/SaveLoad/SaveLoadManager.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "Game/CameraControl/CameraSerializer.h"
#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/SaveLoad/GameStatistic.h"
#include "Game/Utility/StringEventData.h"
#include "Game/SaveLoad/LastSaveNames.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/io/DiskName.h"
#include "engine/io/FileStream.h"
#include "engine/io/GetStream.h"
#include "engine/io/Name.h"
#include "engine/io/NameItem.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/io/Select.h"
#include "engine/io/SystemPath.h"
#include "engine/platform/FolderWriteProblem.h"
#include "engine/platform/KillPoint.h"
#include "engine/platform/ProfileLock.h"
#include "engine/platform/SideFile.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/State.h"

namespace Game::SaveLoad {

namespace {

namespace fs = std::filesystem;

constexpr const char* kInfoFile = "info.sav";
constexpr const char* kScreenshotFile = "sshot.dds";
constexpr const char* kStagingSuffix = ".new~";

std::string Join(const std::string& a, const std::string& b) { return xIo::JoinName(xIo::NormalizeName(a), xIo::NormalizeName(b)); }

constexpr const char* kDeletedSuffix = ".deleted~";

// A folder of the saves' own making, never a save: one being written, replaced or deleted.
bool IsWorkFolder(const std::string& name) {
    return name.ends_with(".new~") || name.ends_with(".old~") || name.ends_with(kDeletedSuffix);
}

// Removes a folder of the profile storage from the disk, if there.
void RemoveFolder(const std::string& folder) {
    const std::string path = xIo::xRepository::File(folder);
    if (!path.empty() && xIo::xRepository::Exist(folder)) xIo::xSystem::xPath::Delete(path, true);
}

}  // namespace

bool MissionOver() {
    const GameStatistic* statistic = GameStatistic::Get();
    return statistic && statistic->MatchOver();
}

const Campaigns::Campaign* RunningCampaign() {
    CampaignsManager* campaigns = CampaignsManager::Instance();
    return campaigns ? campaigns->GetCurrentCampaign() : nullptr;
}

void MakeLevelOfSaveCurrent(const SaveLoadInfo& record) {
    CampaignsManager* campaigns = CampaignsManager::Instance();
    Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    if (!record.isCampaign || !campaign) return;
    if (const Campaigns::Level* level = campaign->FindLevel(std::string_view(record.origin.Level())))
        campaigns->SetCurrentMission(level->levelName);
}

SaveLoadManager::SaveLoadManager() { m_list.reserve(100); }

void SaveLoadManager::SetProfileFolder(const std::string& folder) {
    m_profileFolder = folder;
    m_singlesFolder = Join(folder, "singles/");
    m_campaignsFolder = Join(folder, "campaigns/");
    m_list.clear();
    ScanAll();
}

void SaveLoadManager::ScanAll() {
    ScanFolder(m_singlesFolder);
    ScanFolder(m_campaignsFolder);
}

void SaveLoadManager::ScanFolder(const std::string& folder) {
    std::string canonical = xIo::xRepository::Name(folder);
    if (canonical.empty()) return;
    if (canonical.back() != '/') canonical += '/';
    std::vector<std::string> names;
    try {
        for (xIo::xRepository::eSelect select(canonical); select.Valid(); select.Next()) {
            const std::string& key = select.Key();
            if (!key.starts_with(canonical)) continue;
            // The last folder of the item's name below the saves folder; files lying in the
            // saves folder itself are no saves.
            std::string part = xIo::GetItem(key.substr(canonical.size()), 0);
            if (!part.empty() && part.back() == '/') part.pop_back();
            if (part.empty()) continue;
            const std::string name = part.substr(part.find_last_of('/') + 1);
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    } catch (const std::invalid_argument&) {
        return;
    }
    SaveLoadInfo record;
    record.inCampaignsFolder = folder == m_campaignsFolder;
    for (const std::string& name : names) {
        if (IsWorkFolder(name)) continue;
        const std::string path = Join(Join(folder, name), kInfoFile);
        if (!xIo::xRepository::Exist(path)) {
            if (!m_quiet)
                xConsole::eWriter(xConsole::MODE_ERROR)
                    << "Save info " << xIo::xRepository::DiskName(path) << " not found" << xConsole::endl;
            continue;
        }
        try {
            xIo::xSdl::eReader reader(path);
            record.folder = name;
            record.Load(reader);
        } catch (const xIo::xSdl::EFormat& error) {
            if (!m_quiet) xConsole::eWriter(xConsole::MODE_ERROR) << "Save info " << error.what() << xConsole::endl;
            continue;
        }
        // Listed as it reads (no name, no origin: its load is refused for that), but said, once a
        // run (every switch of profile and the main menu scan again): nothing else tells the
        // player why a save without a name is there.
        if (record.blank && !m_quiet && m_blankSaid.insert(path).second)
            xDebug::Warning(1, xIo::xRepository::DiskName(path), 1,
                            "the save info holds none of its items (name, origin, ...): it is listed with no name");
        // The screenshot is written into the save's folder once the folder is in place: a run
        // killed meanwhile left its side file there, which no later write of this save removes.
        if (const std::string screenshot = xIo::xRepository::File(Join(Join(folder, name), kScreenshotFile)); !screenshot.empty())
            xPlatform::RemoveStaleSideFiles(screenshot);
        m_list.push_back(record);
    }
}

const std::string& SaveLoadManager::CurrentSaveFolder() const { return FolderOfKind(RunningCampaign() != nullptr); }

SaveLoadManager::List::iterator SaveLoadManager::FindByName(const std::string& name, bool campaign) {
    return std::find_if(m_list.begin(), m_list.end(),
                        [&](const SaveLoadInfo& info) { return info.isCampaign == campaign && info.name == name; });
}

SaveLoadManager::List::const_iterator SaveLoadManager::FindByName(const std::string& name, bool campaign) const {
    return const_cast<SaveLoadManager*>(this)->FindByName(name, campaign);
}

SaveLoadManager::List::iterator SaveLoadManager::FindByNameIn(const std::string& name, bool campaign, bool inCampaignsFolder) {
    return std::find_if(m_list.begin(), m_list.end(), [&](const SaveLoadInfo& info) {
        return info.isCampaign == campaign && info.inCampaignsFolder == inCampaignsFolder && info.name == name;
    });
}

SaveLoadManager::List::iterator SaveLoadManager::FindEntry(const SaveLoadInfo& record) {
    const auto same = std::find_if(m_list.begin(), m_list.end(), [&](const SaveLoadInfo& info) {
        return info.isCampaign == record.isCampaign && info.inCampaignsFolder == record.inCampaignsFolder &&
               info.folder == record.folder && info.name == record.name;
    });
    return same != m_list.end() ? same : FindByNameIn(record.name, record.isCampaign, record.inCampaignsFolder);
}

std::string SaveLoadManager::EntryFolder(const SaveLoadInfo& entry) const {
    return Join(FolderOfKind(entry.inCampaignsFolder), entry.folder + "/");
}

void SaveLoadManager::Refresh() {
    List before;
    before.swap(m_list);
    m_list.reserve(before.size() + 8);
    m_quiet = true;
    ScanAll();
    m_quiet = false;
    List found;
    found.swap(m_list);
    // Entries first, in the list's order, as the disk now has them; then what another run added.
    for (const SaveLoadInfo& entry : before) {
        const auto same = std::find_if(found.begin(), found.end(), [&](const SaveLoadInfo& save) {
            return save.isCampaign == entry.isCampaign && save.inCampaignsFolder == entry.inCampaignsFolder &&
                   save.folder == entry.folder && save.name == entry.name;
        });
        if (same == found.end()) continue;
        m_list.push_back(*same);
        found.erase(same);
    }
    m_list.insert(m_list.end(), found.begin(), found.end());
}

std::string SaveLoadManager::InfoFile(const SaveLoadInfo& entry) const { return Join(EntryFolder(entry), kInfoFile); }

std::string SaveLoadManager::NewSaveFolderName() const {
    const std::string& folder = CurrentSaveFolder();
    for (int number = 0;; ++number) {
        const std::string name = "save" + std::to_string(number);
        if (!xIo::xRepository::Exist(Join(Join(folder, name), kInfoFile))) return name;
    }
}

bool SaveLoadManager::Save(const std::string& requested, int saveMethod) {
    // A copy: the name may be an entry's, and Refresh remakes the entries.
    const std::string name = requested;
    m_refusalSaid = false;
    xScene::eScene* scene = xScene::eScene::the;
    // Said with its cause: after a won campaign level the player stands on the campaign's map.
    if (!scene) {
        Refuse("save game", name, "no level is loaded");
        return false;
    }
    if (!xScene::state.GameMode()) {
        Refuse("save game", name, "no game is being played");
        return false;
    }
    // Saves go into a profile's folder only: with none given a save would land in the resources.
    if (m_profileFolder.empty()) return false;
    // A finished mission is no game to resume: loaded, it would play on past its own result.
    if (MissionOver()) {
        Refuse("save game", name, "the mission is over");
        return false;
    }
    // From the choice of the folder to the screenshot the profile folder is this run's: another
    // run choosing at the same time would take the same "saveN" and the same folder to write in.
    const xPlatform::ProfileLock lock;
    if (!Permitted(lock, "save game", name)) return false;
    // The owner's write check may refuse the save or ready the profile for it (the campaign's entry
    // whose id the save carries).
    const Campaigns::Campaign* campaign = RunningCampaign();
    if (m_writeCheck) {
        if (const std::string refused = m_writeCheck(campaign ? campaign->Name() : std::string_view()); !refused.empty()) {
            Refuse("save game", name, refused);
            return false;
        }
    }
    // Another run may have saved (under this name too) or deleted since the list was read.
    Refresh();

    SaveLoadInfo info(campaign);
    info.saveMethod = saveMethod;
    info.StampTime();
    info.name = name;
    info.origin = scene->Location();
    info.inCampaignsFolder = info.isCampaign;

    // Only a save of this name and kind in the folder this one goes to is replaced: one whose id
    // reads as none in the campaigns folder is another save.
    auto found = FindByNameIn(name, info.isCampaign, info.inCampaignsFolder);
    info.folder = found != m_list.end() ? found->folder : NewSaveFolderName();
    const std::string& kindFolder = FolderOfKind(info.inCampaignsFolder);
    const std::string target = Join(kindFolder, info.folder + "/");
    const std::string staging = Join(kindFolder, info.folder + kStagingSuffix + "/");
    // A folder no file can be made in (read-only, immutable) refuses the save before the scene's
    // files fail one by one in the folder being written, which is the save's own business.
    std::string refusedFolder;
    if (const std::string disk = xIo::xRepository::File(kindFolder); !disk.empty())
        if (const std::string problem = xPlatform::FolderWriteProblem(disk, &refusedFolder); !problem.empty()) {
            Refuse("save game", name, "the folder " + refusedFolder + " cannot be written: " + problem);
            return false;
        }
    RemoveFolder(staging);

    // The scene files with what the scene keeps beside them (the fog file), then the record, all
    // into the fresh folder: the save takes the old one's place only when every one is whole, and
    // the first that is not is said once, with its cause, as the save's refusal.
    bool written = false;
    {
        xScene::eManager manager(xScene::eManager::MODE_SAVE);
        manager.MapName(Join(staging, "map.sav"));
        manager.MissionName(Join(staging, "mission.sav"));
        manager.StateName(Join(staging, "state.sav"));
        manager.LocationPath(info.origin.Path());
        manager.ReportFailures(false);
        xScene::state.StoreFlags() = xFlexibleFlags::eFlags(xScene::STORE_GAME_SAVE);
        written = manager.Process();
        xScene::state.ResetStoreFlags();
        if (!written) Refuse("save game", name, manager.Error());
    }
    if (written) {
        const std::string record = Join(staging, kInfoFile);
        std::string why;
        std::unique_ptr<xIo::eStream> stream = xIo::GetStream(record, xIo::STREAM_WRITE, 0x8000, &why);
        auto* file = dynamic_cast<xIo::eFileStream*>(stream.get());
        written = file && file->IsOpen();
        if (written) {
            xIo::xSdl::eWriter writer(*file);
            info.Store(writer);
            written = writer.Close();
            if (!written) file->Discard();
            written = written && file->Close();
            if (!written) why = file->ErrorText();
        }
        if (!written)
            Refuse("save game", name,
                   xIo::xRepository::DiskName(record) + ": the file could not be written" + (why.empty() ? "" : ": " + why));
    }
    std::string error;
    std::string leftover;
    if (written &&
        !xIo::xSystem::xPath::ReplaceFolder(xIo::xRepository::File(staging), xIo::xRepository::File(target), error, &leftover)) {
        Refuse("save game", name, error);
        written = false;
    }
    // The save is made: what of the one it replaced could not be removed is said, with where it stays.
    if (!leftover.empty())
        xConsole::eWriter(xConsole::MODE_ERROR)
            << "Save " << name << " was saved, but not all of the save it replaced could be removed: " << leftover << xConsole::endl;
    if (!written) {
        RemoveFolder(staging);
        return false;
    }

    // The save of this name and kind now lives in the folder: its entry goes to the end.
    found = FindByNameIn(name, info.isCampaign, info.inCampaignsFolder);
    if (found != m_list.end()) m_list.erase(found);
    m_list.push_back(info);

    const std::string screenshot = Join(target, kScreenshotFile);
    xRender::xBitmap::RemoveBitmapFromCache(screenshot);
    eEvent(EV_RENDER_SCREENSHOT, new StringEventData(xIo::xRepository::File(screenshot))).Send();

    (info.isCampaign ? LastCampaignSaveName() : LastSingleSaveName()).Set(name);
    return true;
}

std::string SaveOriginProblem(const xScene::eLocation& origin) {
    if (origin.Empty()) return "it names no origin";
    const std::string text = xIo::xSdl::Quoted(xScene::ToString(origin));
    if (origin.Folder().empty() || origin.Level().empty())
        return "its origin " + text + " is no level";
    for (const std::string& part : {origin.Folder(), origin.Level()})
        if (part == ".." || part.starts_with("../") || part.ends_with("/..") || part.find("/../") != std::string::npos)
            return "its origin " + text + " leaves the map folder";
    if (!xIo::xRepository::Exist(origin.MapResource()) || !xIo::xRepository::Exist(origin.MissionResource()))
        return "its origin " + text + " names no level of the data";
    return {};
}

bool SaveLoadManager::Permitted(const xPlatform::ProfileLock& lock, std::string_view action, const std::string& name) {
    const std::string refused = !lock ? lock.Error() : m_ownerCheck ? m_ownerCheck() : std::string();
    if (refused.empty()) return true;
    Refuse(action, name, refused);
    return false;
}

void SaveLoadManager::Refuse(std::string_view action, const std::string& name, const std::string& why, bool found) {
    // A name read from a save's record may be of megabytes: it is quoted as the reader quotes.
    const std::string line = "Cannot " + std::string(action) + " " + xIo::xSdl::QuotedPrefix(name) + ": " + why;
    if (found)
        xDebug::Failure(line);
    else
        xConsole::eWriter(xConsole::MODE_ERROR) << line << xConsole::endl;
    m_refusalSaid = true;
}

bool SaveLoadManager::Load(const SaveLoadInfo& record) {
    m_refusalSaid = false;
    // The files read are the profile's only while no other run deletes or replaces it meanwhile.
    const xPlatform::ProfileLock lock;
    if (!Permitted(lock, "load game", record.name)) return false;
    const auto found = FindEntry(record);
    if (found == m_list.end()) return false;
    const std::string folder = EntryFolder(*found);
    // The origin becomes the running level's location and the next save's: one that names no
    // level is refused before anything closes.
    if (const std::string problem = SaveOriginProblem(found->origin); !problem.empty()) {
        Refuse("load game", record.name,
               format("%1%(%2%,%3%): %4% in block \"%5%\"", xIo::xRepository::DiskName(Join(folder, kInfoFile)),
                      found->originLine, found->originColumn, problem, found->originGiven ? "origin" : "(top level)")
                   .str(),
               true);
        return false;
    }
    const SaveLoadInfo loaded = *found;
    const bool levelRan = xScene::eScene::the && !xScene::eScene::the->Location().Empty();
    const bool played = levelRan && xScene::eScene::the->GameMode();
    xScene::eManager manager(xScene::eManager::MODE_RESTORE);
    // The refusal is this load's one line, the manager's report after its words.
    manager.ReportFailures(false);
    manager.MapName(Join(folder, "map.sav"));
    manager.MissionName(Join(folder, "mission.sav"));
    manager.StateName(Join(folder, "state.sav"));
    manager.LocationPath(found->origin.Path());
    manager.Prepare(found->origin);
    if (!manager.Process()) {
        // A fault only the load itself finds comes after the running level closed for it: the
        // manager brings that level back as it was, and it goes on being played.
        const bool closed = levelRan && (!xScene::eScene::the || xScene::eScene::the->Location().Empty());
        if (!closed && played) xScene::eScene::the->GameMode(true);
        // The level brought back is restored as a loaded game is: the camera it ran with goes back.
        if (manager.BroughtBack())
            if (const Game::CameraSerializer* camera = Game::CameraSerializer::Get()) camera->Apply();
        const std::string why =
            manager.ErrorReport().empty() ? std::string("its files could not be restored") : manager.ErrorReport();
        Refuse("load game", record.name, why + (closed ? " (the running level was closed)" : ""), true);
        return false;
    }
    // A game is saved only while it is played: the restored one goes on being played.
    if (xScene::eScene::the) xScene::eScene::the->GameMode(true);
    // Loaded while a level is played, the game goes on without the level state starting again: the
    // camera saved with it is put back here (the load's level start has reset the view).
    if (const Game::CameraSerializer* camera = Game::CameraSerializer::Get()) camera->Apply();
    // Only now, with the load done: a refused one leaves the campaign's current level as it was.
    MakeLevelOfSaveCurrent(loaded);
    return true;
}

namespace {

// The folders that deletes left aside in the saves folder (a resource name) of a profile.
std::vector<fs::path> DeletedFolders(const std::string& savesFolder) {
    std::vector<fs::path> deleted;
    for (const char* kind : {"singles/", "campaigns/"}) {
        const std::string folder = xIo::xRepository::File(Join(savesFolder, kind));
        std::error_code error;
        if (folder.empty() || !fs::is_directory(folder, error)) continue;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            if (it->path().filename().string().ends_with(kDeletedSuffix)) deleted.push_back(it->path());
    }
    return deleted;
}

}  // namespace

bool SaveLoadManager::DeletesLeft(const std::string& savesFolder) { return !DeletedFolders(savesFolder).empty(); }

void SaveLoadManager::FinishDeletes(const std::string& savesFolder) {
    // What still cannot go was said when its delete failed; it stays passed over.
    for (const fs::path& path : DeletedFolders(savesFolder)) xIo::xSystem::xPath::Delete(path.string(), true);
}

bool SaveLoadManager::Delete(const SaveLoadInfo& record) {
    m_refusalSaid = false;
    // The entry's folder may hold another save by now (this one deleted and its folder taken by a
    // save of another run): the folder is looked up again while the profile folder is this run's.
    const xPlatform::ProfileLock lock;
    if (!Permitted(lock, "delete save", record.name)) return false;
    const SaveLoadInfo wanted = record;  // the record may be an entry, which Refresh remakes
    const std::string& name = wanted.name;
    Refresh();
    const auto found = FindEntry(wanted);
    if (found == m_list.end()) return false;
    const std::string folder = EntryFolder(*found);
    std::string path = xIo::xRepository::File(folder);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // The save leaves its place whole, in one rename, before anything of it is removed: a run
    // killed during the removal leaves the save listed as it was, or gone, never a folder without
    // its record. What is left aside goes at the next start (ProfileManager) or the next delete.
    const std::string aside = path + kDeletedSuffix;
    std::error_code error;
    if (fs::exists(fs::symlink_status(aside, error))) xIo::xSystem::xPath::Delete(aside, true);
    if (path.empty() || (fs::rename(path, aside, error), error)) {
        // A folder that cannot be moved (a read-only disk, say) still holds the save: it stays listed.
        Refuse("delete save", name,
               "cannot move \"" + path + "\" aside: " + (path.empty() ? std::string("it is not on the disk") : error.message()));
        return false;
    }
    xPlatform::KillPoint("aside");
    xIo::xRepository::Delete(folder);
    m_list.erase(found);
    std::string why;
    xIo::xSystem::xPath::Delete(aside, true, &why);
    if (!why.empty())
        xConsole::eWriter(xConsole::MODE_ERROR) << "Save " << xIo::xSdl::QuotedPrefix(name) << " was deleted, but not all of it could be removed: " << why
                                                << "; what is left stays in " << aside << xConsole::endl;
    return true;
}

void SaveLoadManager::Clear() {
    while (!m_list.empty()) {
        const SaveLoadInfo last = m_list.back();
        if (!Delete(last)) break;
    }
}

}  // namespace Game::SaveLoad
