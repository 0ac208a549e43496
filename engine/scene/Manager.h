#pragma once
// The scene loader and saver. A manager is made with a mode, prepared with a location (or given
// its files' names) and run with Process:
//   mode 0     a temporary manager: Process does nothing (its names serve the caller);
//   mode 1     load the prepared location ("/map/F/level.map", "/map/F/M.mi"), or empty the scene
//              when the location is empty;
//   mode 2     a game save: write the current scene into the files named by MapName, MissionName
//              and StateName ("map.sav", "mission.sav", "state.sav"), the store flags holding
//              STORE_GAME_SAVE meanwhile (State.h);
//   mode 49    restore a saved game from those three files;
//   mode 0x51  restore an edited level from a map file and a mission file ("editor_current.map",
//              "editor_current.mi" in the profile).
// A restored scene's location is the location path given (LocationPath), else the prepared one.
//
// A load runs to its end inside Process and sends, in this order: 13041; when a scene exists,
// 13058, its extenders' Destroy (last first), the scene destroyed, 13059; the new scene made and
// this manager working: 13077 {1}; the scene extenders made and Init; the map, the mission and
// the state read, with 13040 per item; the entities spawned (13023 and the spawn notification
// each); 13054; 13056; 13060; 13061; 13062; 13042; 13085; then no manager is working.
// A saved game's clock is in force before any block is read (deadlines in the blocks use it);
// its synchronised generator and id counter once the entities spawned (what their spawn handlers
// draw or make does not shift them).
//
// Bad level data (a missing file, an unknown definition, a block of the wrong type, ...) is
// reported with xDebug::Error naming the file (as it stands on the disk), the line and the item; the half-made scene is
// closed (13058 ... 13059), an empty scene with an empty location takes its place, 13042 ends
// the load (no 13054 ... 13062 and no 13085) and Process answers false. Saved files (modes 49 and
// 0x51) are the player's: they are read and checked whole (SaveCheck.h) before the running scene
// is closed, so a missing or damaged one is refused - reported, Process false, no event sent -
// and the running scene goes on; what only the blocks' own readers find too: a restore (mode 49) over a
// running level reads the whole save aside first (Aside.h), into a scene whose events only its own
// hear. Should the real read refuse what that read took, the running level, saved into a folder in
// memory as a game save writes its own (13074 sent), is restored from it in the same load (no second
// 13041), so the level goes on as it ran (BroughtBack).
//
// Stores write every file through the atomic writer: the files of one store are all written to
// new files first and replace the old ones only when every one of them was written whole, so a
// failed store leaves the old set as it was. A file a listener of 13074 writes beside them that
// fails (StoreFailed) fails the store too, before any scene file is written.
#include <string>
#include <string_view>

#include "engine/scene/Location.h"

namespace xScene {

struct eSavedState;

class eManager {
public:
    enum : int { MODE_TEMPORARY = 0, MODE_LOAD = 1, MODE_SAVE = 2, MODE_RESTORE = 49, MODE_RESTORE_EDITED = 0x51 };

    explicit eManager(int mode);
    eManager(const eManager&) = delete;
    eManager& operator=(const eManager&) = delete;
    ~eManager();

    int Mode() const { return m_mode; }
    void Prepare(const eLocation& location) { m_location = location; }
    // Keeps the location and the names given so far (the saved-game paths).
    void Prepare() {}
    const eLocation& Location() const { return m_location; }

    // The files: a resource name given here (a profile file is "@/..."), else the prepared
    // location's map and mission; the state file has no default.
    void MapName(std::string_view name) { m_mapName = name; }
    void MissionName(std::string_view name) { m_missionName = name; }
    void StateName(std::string_view name) { m_stateName = name; }
    std::string MapName() const { return m_mapName.empty() ? m_location.MapResource() : m_mapName; }
    std::string MissionName() const { return m_missionName.empty() ? m_location.MissionResource() : m_missionName; }
    const std::string& StateName() const { return m_stateName; }
    // The location path ("folder/level", eLocation::Path) of the scene being saved or restored: a
    // restored scene takes that location. Empty: the prepared location.
    void LocationPath(std::string_view path) { m_locationPath = path; }
    const std::string& LocationPath() const { return m_locationPath; }

    // Runs the mode; false (after a report) when it failed.
    bool Process();
    // A caller that says the failure itself, in a line of its own with the failure after it (a
    // refused load or save of a game), has the manager report nothing: one failure, one line.
    void ReportFailures(bool report) { m_reportFailures = report; }
    // The text of the last failure ("" after a success); a failed game save's names the file.
    const std::string& Error() const { return m_error; }
    // Where the last failure lies: the file (a resource name) and the line (0 when none).
    const std::string& ErrorFile() const { return m_errorFile; }
    int ErrorLine() const { return m_errorLine; }
    // The last failure as it is reported: "<file>(<line>): error: <text>", the file as it stands
    // on the disk ("" after a success).
    std::string ErrorReport() const;
    // True after a restore that failed once the running level had closed for it, and that brought
    // that level back as it ran.
    bool BroughtBack() const { return m_broughtBack; }

    // A listener of 13074 that writes a file of its own beside the scene's (the fog file) tells the
    // store here that the file was not written whole: `file` is its resource name, `text` says what
    // went wrong, naming the file. The store then fails for it, and no scene file is written or
    // replaced; the first failure told is kept.
    void StoreFailed(const std::string& file, const std::string& text);

    // The editor's save of a level: 13073; then, working, 13074 and the current scene's map and
    // mission written into MapName() and MissionName(); then 13071. False (reported) when a file
    // cannot be written or no scene exists (no 13071 then); the old files stay as they were.
    bool Store();

    // The level's name (the location's level) and its folder ("/map/F/").
    std::string Name() const { return m_location.Level(); }
    std::string Folder() const { return m_location.FolderResource(); }

private:
    struct eSources;
    bool Load();
    bool SaveGame();
    bool Restore(bool withState);
    bool Build(eSources& sources);
    bool Fail(const std::string& file, int line, const std::string& text);
    eLocation TargetLocation() const;

    int m_mode;
    eLocation m_location;
    std::string m_mapName;
    std::string m_missionName;
    std::string m_stateName;
    std::string m_locationPath;
    std::string m_error;
    std::string m_errorFile;
    int m_errorLine = 0;
    bool m_reportFailures = true;
    bool m_bringingBack = false;  // restores the running level a refused load kept aside
    bool m_broughtBack = false;
    std::string m_storeFailedFile;  // StoreFailed's, while a store runs
    std::string m_storeFailedText;
};

// The manager running a load or store, or null.
extern eManager* WorkingManager;

// True while a saved game is restored (mode 49), spawn handlers included: what the save holds is
// the game's state then, and a handler that would work it out afresh leaves it be.
bool RestoringSavedGame();

// Closes the current scene: 13058, Destroy on its scene extenders (last first), the scene
// destroyed, 13059. Nothing without a scene.
void Close();

}  // namespace xScene
