#pragma once
// The camera trajectories data base: the game-wide list of named camera paths, loaded from
// "/gameData/CSS/camera_trajectories.set" at start-up; when the level editor saves (13073 outside
// game mode) the list goes whole to the editor's copy in the profile,
// "@/editor/gameData/CSS/camera_trajectories.set", never over the shipped file. Mission scripts and cut scenes play its paths; "startview" is shown
// when the game mode is set (13086); 13036 with a prefix deletes the paths whose names begin so.
//
// The file holds one block a path, in order:
//     {trajectory "startview" {off false} {key {a 0 -20 30} {b 0 0 0} {fov 0.785} {time 0}} ...}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dda/Server.h"
#include "engine/dda/ValueInfo.h"

#include "engine/core/EventData.h"
#include "engine/core/Eventable.h"
#include "engine/render/CameraTrajectory.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

// A camera path with a name and an off switch; the level editor's key-frame list shows it.
class TrajectoryNamed : public xHelper::xCamera::eTrajectory, public xDda::eServer {
public:
    explicit TrajectoryNamed(std::string name = {}) : m_name(std::move(name)) {}
    string DDA_Name() const override { return m_name; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    bool IsOff() const { return m_off; }
    void SetOff(bool off) { m_off = off; }
    // A key frame edited in the editor takes the camera's view, and the path is built again.
    void ItemChanged(size_t frame);

private:
    std::string m_name;
    bool m_off = false;
};

// 13036: the prefix of the names of the paths to delete (empty: every path).
class TrajectoryPrefixEventData : public eEventData {
public:
    explicit TrajectoryPrefixEventData(std::string namePrefix) : prefix(std::move(namePrefix)) {}
    const char* ClassName() const override { return "class Game::TrajectoryPrefixEventData"; }
    std::string prefix;
};

// The level editor's trajectories list shows the data base (a data-definition server).
class Trajectories : public eEventable, public xDda::eServer {
public:
    static constexpr const char* FILE = "/gameData/CSS/camera_trajectories.set";
    static constexpr int EV_DELETE_PREFIXED = 13036;
    static constexpr int EV_RENAMED = 13046;

    Trajectories();
    ~Trajectories() override;

    void HandleEvent(const eEvent& event) override;

    // Reads the file when the repository holds it (a malformed file is refused naming file, line
    // and column, and the list stays as it was); without it the console says so and the list stays
    // empty.
    void Load();
    // Writes the editor's copy; false (said on the console) when it cannot.
    bool Store() const;
    void LoadFrom(xIo::xSdl::eReader& reader);
    void StoreTo(xIo::xSdl::eWriter& writer) const;

    TrajectoryNamed* Find(std::string_view name) const;
    TrajectoryNamed& Insert(size_t place, std::string name);
    // A rename sends 13046 with the new name when the path had a name before.
    void Rename(TrajectoryNamed& trajectory, std::string name);
    void DeletePrefixed(std::string_view prefix);
    size_t Count() const { return m_items.size(); }
    TrajectoryNamed& At(size_t index) const { return *m_items[index]; }

    // Plays a path with the scene's camera player (bit 0 loop, bit 1 stop while paused); an
    // empty path is not started (warning).
    static void StartTrajectory(const xHelper::xCamera::eTrajectory& trajectory, unsigned flags);
    static void StopTrajectory();

    // The application's data base, or null.
    static Trajectories* Instance();
    static void SetInstance(Trajectories* trajectories);

private:
    std::vector<std::unique_ptr<TrajectoryNamed>> m_items;
    bool m_startView = false;
};

inline Trajectories* GetTrajectories() { return Trajectories::Instance(); }

// The mission editor's choice list of camera trajectories: every name of the application's data
// base, in its order (nothing without one).
void GetAllCameraTrajectories(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game
