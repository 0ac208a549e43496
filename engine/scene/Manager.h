#pragma once
// The scene loader and saver. A manager is made with a mode, prepared with a location and run
// with Process:
//   mode 0  a temporary manager: Process does nothing (its names serve the caller);
//   mode 1  load the prepared location ("/map/F/level.map", "/map/F/M.mi"), or empty the scene
//           when the location is empty.
// (Modes 2, 49 and 0x51, the saved game and the edited level, come with the saves.)
//
// A load runs to its end inside Process and sends, in this order: 13041; when a scene exists,
// 13058, its extenders' Destroy (last first), the scene destroyed, 13059; the new scene made and
// this manager working: 13077 {1}; the scene extenders made and Init; the map and the mission
// read, with 13040 per item; the entities spawned (13023 and the spawn notification each);
// 13054; 13056; 13060; 13061; 13062; 13042; 13085; then no manager is working.
//
// Bad level data (a missing file, an unknown definition, a block of the wrong type, ...) is
// reported with xDebug::Error naming the file, the line and the item; the half-made scene is
// closed (13058 ... 13059), an empty scene with an empty location takes its place, 13042 ends
// the load (no 13054 ... 13062 and no 13085) and Process answers false.
#include <string>

#include "engine/scene/Location.h"

namespace xScene {

class eManager {
public:
    explicit eManager(int mode);
    eManager(const eManager&) = delete;
    eManager& operator=(const eManager&) = delete;
    ~eManager();

    int Mode() const { return m_mode; }
    void Prepare(const eLocation& location) { m_location = location; }
    const eLocation& Location() const { return m_location; }

    // Runs the mode; false (after a report) when it failed.
    bool Process();
    // The text of the last failure ("" after a success).
    const std::string& Error() const { return m_error; }

    // Writes the current scene's map and mission into the prepared location's files, after
    // event 13074; false (reported) when a file cannot be written or no scene exists. The old
    // files stay as they were when writing fails.
    bool Store();

    // The level's name (the location's level) and its folder ("/map/F/").
    std::string Name() const { return m_location.Level(); }
    std::string Folder() const { return m_location.FolderResource(); }
    std::string MapName() const { return m_location.MapResource(); }
    std::string MissionName() const { return m_location.MissionResource(); }

private:
    bool Load();
    bool Fail(const std::string& file, int line, const std::string& text);

    int m_mode;
    eLocation m_location;
    std::string m_error;
};

// The manager running a load or store, or null.
extern eManager* WorkingManager;

// Closes the current scene: 13058, Destroy on its scene extenders (last first), the scene
// destroyed, 13059. Nothing without a scene.
void Close();

}  // namespace xScene
