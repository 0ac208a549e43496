#pragma once
// "camera.linked_trajectory": plays a camera trajectory of the application's data base relative
// to one entity (the linked camera player keeps the game in cut-scene mode while it plays). The
// command starts it and completes at once; it waits only while the game is paused or the game
// message box is open (PresentationWait.h).
//
// The entity, by "type" ("raw" 0, "tag" 1 at first, "script" 2):
//   raw     Entities, Trajectory   {sc_linked_camera_trajectory_raw "e" "t"}   "R: e; T: t"
//   tag     Tag, Trajectory        {sc_linked_camera_trajectory_tag "g" "t"}   "T: g; T: t"
//   script  Trajectory             {sc_linked_camera_trajectory_script "t"}    "; T: t"
// The first candidate that exists is followed, exactly one or none: the raw variant's units of
// the types (type by type, kingdom by kingdom) before its buildings; the first entity of the tag's
// list; the script's context entity. A trajectory the data base lacks plays nothing, silently.
#include "Game/CSS/Trajectories.h"
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_TrajectoryType : int { TRAJECTORY_RAW = 0, TRAJECTORY_TAG = 1, TRAJECTORY_SCRIPT = 2 };

// The "type" names, made known when the family registers.
void SetLinkedCameraTrajectoryNames();

struct ParamNameGenerated_Trajectoryname {
    static constexpr const char* Name() { return "Trajectory"; }
};

namespace CameraParams {
using Trajectory = DDATemplatedSelectParam<string, ParamNameGenerated_Trajectoryname, &Game::GetAllCameraTrajectories>;
}  // namespace CameraParams

inline constexpr char TRAJECTORY_RAW_ATOM[] = "sc_linked_camera_trajectory_raw";
inline constexpr char TRAJECTORY_TAG_ATOM[] = "sc_linked_camera_trajectory_tag";
inline constexpr char TRAJECTORY_SCRIPT_ATOM[] = "sc_linked_camera_trajectory_script";

class SC_TrajectoryTypeRaw
    : public SC_Variant<TRAJECTORY_RAW_ATOM, TriggerParams<EntityParams::Entities, CameraParams::Trajectory>> {
public:
    void Describe(string& label) override;
};

class SC_TrajectoryTypeTag : public SC_Variant<TRAJECTORY_TAG_ATOM, TriggerParams<EntityParams::Tag, CameraParams::Trajectory>> {
public:
    void Describe(string& label) override;
};

class SC_TrajectoryTypeScript : public SC_Variant<TRAJECTORY_SCRIPT_ATOM, CameraParams::Trajectory> {
public:
    void Describe(string& label) override;
};

class SC_LinkedCameraTrajectory : public SC_VariantCommand {
public:
    static constexpr int VARIANT_COUNT = 3;

    SC_LinkedCameraTrajectory();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_linked_camera_trajectory_raw : public xScript::eAtom {
public:
    static constexpr const char* NAME = TRAJECTORY_RAW_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_linked_camera_trajectory_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = TRAJECTORY_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_linked_camera_trajectory_script : public xScript::eAtom {
public:
    static constexpr const char* NAME = TRAJECTORY_SCRIPT_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
