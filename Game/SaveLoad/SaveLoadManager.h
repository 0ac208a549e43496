#pragma once
// The saved games of the active profile: one folder per save ("save0", "save1", ...) under the
// profile's saves folder, in "singles/" for saves made outside a campaign and "campaigns/" for
// saves made during one. Each folder holds the scene files "map.sav", "mission.sav" and
// "state.sav", the record "info.sav" (SaveLoadInfo.h) and the screenshot "sshot.dds".
//
// The list is in scan order (the singles, then the campaigns, then the saves added since, each at
// the end); the windows sort it themselves.
//
// Saves are the player's data. A save is written whole into a fresh folder beside its place
// ("save0.new~") and only then takes the place of the old save of that name and its entry; a save
// that fails leaves the old one loadable and the list as it was. A damaged "info.sav" is reported
// naming its file, line and column, and its save is left out of the list (its files stay).
//
// Another run of the game may use the same profile folder. Save and Delete hold the profile
// folder's lock (engine/platform/ProfileLock.h) from the look at the disk to the end of the write,
// and first bring the list in step with the disk (Refresh): so two runs never write into one
// folder, a save of a name another run saved meanwhile replaces that save instead of standing
// beside it, and a delete removes the folder of the save it names, not one another run put there.
// A run that cannot have the lock refuses the save or the delete with the reason.
//
// A save is loaded and deleted in the folder it was found in (or written to): a record whose id
// reads as none (a single save) may lie in the campaigns folder, and it is never looked for, nor
// replaced or deleted, in the singles folder.
//
// The owner of the saves (the profile manager, for the active profile) may set two checks that run
// under the lock: whether the saves are still its own to touch, before anything of a save is
// written, loaded or deleted (another run may have deleted the profile, or made another in its
// place, whose saves now lie in the folder), and before a save what the save needs of it. A save,
// load or delete they refuse touches nothing and says why ("Cannot load game <name>: <why>").
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Game/SaveLoad/SaveLoadInfo.h"

namespace xPlatform {
class ProfileLock;
}

namespace Game::SaveLoad {

class SaveLoadManager {
public:
    using List = std::vector<SaveLoadInfo>;

    // The event the screenshot listener answers: render a screenshot to the path it carries.
    static constexpr int EV_RENDER_SCREENSHOT = 7000523;

    // Run under the profile folder's lock before a save, a load and a delete: "" to go on, or why
    // the saves are not this owner's to touch.
    using OwnerCheck = std::function<std::string()>;
    // Run under the lock before a save, after the owner's check: the running campaign's name (""
    // outside a campaign) in; "" to go on, or why the save is refused.
    using WriteCheck = std::function<std::string(std::string_view campaign)>;

    SaveLoadManager();
    // The checks; none by default.
    void SetOwnerCheck(OwnerCheck check) { m_ownerCheck = std::move(check); }
    void SetWriteCheck(WriteCheck check) { m_writeCheck = std::move(check); }

    // The profile's saves folder (a resource name, "@/profiles/0/saves"): sets the two folders of
    // the kinds, empties the list and scans both.
    void SetProfileFolder(const std::string& folder);
    void ScanAll();
    // Appends every save found in the folder. A sub-folder without "info.sav" is reported
    // ("Save info <path> not found"), a damaged one too; folders of a save being written or
    // deleted ("*.new~", "*.old~", "*.deleted~") are passed over. An "info.sav" that gives none of
    // the record's items (an empty one) is listed with the defaults, with a warning naming it (once
    // a run). The side files of a screenshot whose writer was killed are removed from the saves
    // found.
    void ScanFolder(const std::string& folder);
    // Brings the list in step with the disk, where another run may have saved, replaced or deleted
    // saves: entries whose folder still holds a save of their name and kind keep their place (as
    // the disk now has them), the others go, and saves the list lacks are added at the end. It says
    // nothing of what is no save: the scan at the profile's load did.
    void Refresh();

    const std::string& ProfileFolder() const { return m_profileFolder; }
    const std::string& SinglesFolder() const { return m_singlesFolder; }
    const std::string& CampaignsFolder() const { return m_campaignsFolder; }
    // The folder of the kind a save made now has: campaigns while a campaign runs.
    const std::string& CurrentSaveFolder() const;
    // The folder of a record's own kind.
    const std::string& FolderOfKind(bool campaign) const { return campaign ? m_campaignsFolder : m_singlesFolder; }

    // The first entry of that kind and exactly that name, or end().
    List::iterator FindByName(const std::string& name, bool campaign);
    List::const_iterator FindByName(const std::string& name, bool campaign) const;
    // The same, among the entries found in the campaigns folder or in the singles folder alone.
    List::iterator FindByNameIn(const std::string& name, bool campaign, bool inCampaignsFolder);
    // The "info.sav" of an entry, in the folder it was found in.
    std::string InfoFile(const SaveLoadInfo& entry) const;
    // Whether a scan of this run has warned that the entry's "info.sav" gives none of its items.
    bool BlankSaid(const SaveLoadInfo& entry) const { return m_blankSaid.count(InfoFile(entry)) > 0; }
    // The first "save<n>" (n from 0) without an "info.sav" in the current save folder.
    std::string NewSaveFolderName() const;

    // Saves the running game (in game mode only, and once a profile gave its folder) under the
    // name; see above. False when nothing was saved ("Cannot save game <name>: <why>" on the
    // console when the mission is over (MissionOver), the profile folder stayed locked by another
    // run, the write check refused, or no file can be made in the saves folder - said naming the
    // folder that refused, never the save's own work folder).
    bool Save(const std::string& name, int saveMethod);
    // Restores the save of the record's name and kind from the folder it was found in; the restored
    // scene is in game mode, as it was saved. The profile folder's lock is held from the owner's
    // check to the end of the read. Every refusal is one line, "Cannot load game <name>: <why>":
    // the lock cannot be had or the owner refuses; the origin is unfit (SaveOriginProblem), why
    // being "<info.sav>(<line>,<column>): <problem> in block ..."; a scene file is missing or
    // damaged, why being the scene manager's report ("<file>(<line>): error: ..."), refused before
    // the running level closes (xScene::eManager), or, for a fault found only later, after which
    // the manager brings the running level back as it ran and its camera is put back, or, when
    // none was brought back, with " (the running level was closed)" after it. Files are named as
    // they stand on the disk. A
    // campaign save loaded makes its level the campaign's current one (MakeLevelOfSaveCurrent).
    bool Load(const SaveLoadInfo& record);
    // Removes the save's folder from the disk and its entry (false when the save is gone, or
    // "Cannot delete save <name>: <why>" when the profile folder stayed locked by another run, the
    // owner refused or the save's folder could not be moved out of its place - it then stays,
    // listed). The folder first leaves its place whole ("save3.deleted~", passed over as a work
    // folder) and is then removed: what of it cannot be removed is said, with its path and the
    // system's reason, and stays there.
    bool Delete(const SaveLoadInfo& record);
    // With the profile folder's lock held: removes what deletes killed before their end left aside
    // in the saves folder of a profile (a resource name, "@/profiles/0/saves").
    static void FinishDeletes(const std::string& savesFolder);
    // Whether there is any such folder there (looked at without the lock).
    static bool DeletesLeft(const std::string& savesFolder);
    // Deletes every save, last first, until one fails.
    void Clear();
    // Empties the list and nothing on the disk: the saves went with their profile's folder.
    void Forget() { m_list.clear(); }
    // Whether the last Save, Load or Delete that failed said so itself with its reason ("Cannot
    // save game <name>: <why>"): a caller that says a failure adds no line of its own then, so a
    // refusal is said once.
    bool RefusalSaid() const { return m_refusalSaid; }

    List::const_iterator begin() const { return m_list.begin(); }
    List::const_iterator end() const { return m_list.end(); }
    List::iterator begin() { return m_list.begin(); }
    List::iterator end() { return m_list.end(); }
    size_t size() const { return m_list.size(); }
    bool empty() const { return m_list.empty(); }

private:
    // The entry the record stands for: its name and kind in the folder it names, or else the
    // first of its name and kind in the folder of the record's own (FindByNameIn); or end().
    List::iterator FindEntry(const SaveLoadInfo& record);
    // The folder of an entry as it lies on the disk.
    std::string EntryFolder(const SaveLoadInfo& entry) const;
    // Whether the saves may be touched now, the lock taken: false after the console error line
    // "Cannot <action> <name>: <why>" (the lock's error, or the owner's refusal).
    bool Permitted(const xPlatform::ProfileLock& lock, std::string_view action, const std::string& name);
    // The console error line "Cannot <action> <name>: <why>", noted as said (RefusalSaid). A
    // refusal for what the save's files hold (`found`) is a loader's failure, which the error log
    // keeps too (xDebug::Failure); the lock's, the owner's and the write's are not.
    void Refuse(std::string_view action, const std::string& name, const std::string& why, bool found = false);

    List m_list;
    OwnerCheck m_ownerCheck;
    WriteCheck m_writeCheck;
    std::string m_profileFolder;
    std::string m_singlesFolder;
    std::string m_campaignsFolder;
    bool m_quiet = false;  // a scan of Refresh: reports nothing
    bool m_refusalSaid = false;
    std::set<std::string> m_blankSaid;  // the empty "info.sav" files said so in this run
};

// What makes a save's origin unfit to restore ("" when it is fit): none or an empty one, a ".."
// part, or a location whose map or mission the data lacks.
std::string SaveOriginProblem(const xScene::eLocation& origin);

// Whether the running mission has ended: the after-match took its result (GameStatistic). Every
// way to save refuses then, and writes nothing.
bool MissionOver();

// Whether a campaign is running now (the campaigns manager's current campaign).
const Campaigns::Campaign* RunningCampaign();

// Makes the level a campaign save was made in the running campaign's current mission, once that
// save is loaded: the win and the lords' transfer go to the current mission, whichever level of
// the campaign ran before the load. Nothing for a single save, without a running campaign, or when
// the running campaign has no level of the save's name.
void MakeLevelOfSaveCurrent(const SaveLoadInfo& record);

}  // namespace Game::SaveLoad
