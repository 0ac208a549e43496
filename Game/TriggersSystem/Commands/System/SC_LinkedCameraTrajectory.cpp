/*
 * Starts a camera trajectory that follows one entity, through three script atoms that differ only
 * in how they gather candidates. Each atom reads its arguments, holds while presentation is
 * blocked, fills a ScriptTargets and passes it to FollowFirstCandidate, which starts the camera
 * player for a single entity. The command class is the editor side: it keeps one variant per
 * selector value and takes its type names from the table that SetLinkedCameraTrajectoryNames
 * fills.
 */
#include "Game/TriggersSystem/Commands/System/SC_LinkedCameraTrajectory.h"

#include "Game/CSS/LinkedCameraPlayer.h"
#include "Game/CSS/Trajectories.h"
#include "Game/TriggersSystem/Commands/System/PresentationWait.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"

namespace Game::TriggerSystem {

namespace {

// The numbers must match SC_TrajectoryType, because the selected value also picks the variant; the
// null name ends the table.
const xEnumWithNames::ePair TRAJECTORY_TYPES[] = {{"raw", 0}, {"tag", 1}, {"script", 2}, {nullptr, 0}};

// The trajectory follows the first gathered entity still there; nothing without the trajectory.
void FollowFirstCandidate(const string& trajectoryName, const ScriptTargets& candidates) {
    const Trajectories* trajectories = GetTrajectories();
    const TrajectoryNamed* trajectory = trajectories ? trajectories->Find(trajectoryName) : nullptr;
    LinkedCameraPlayer* player = LinkedCameraPlayer::Get();
    // Starting as true when the trajectory or the player is missing turns every callback below
    // into a no-op, so neither null pointer is used.
    bool used = !trajectory || !player;
    candidates.ForEach([&](xEntity::eEntity* entity) {
        // The callback cannot stop the walk, so the flag does: with three candidates the first
        // starts the camera and the other two return here.
        if (used) return;
        used = true;
        player->StartLinked(trajectory, 0, entity);
    });
}

}  // namespace

void SetLinkedCameraTrajectoryNames() { xEnumWithNames::eTable<SC_TrajectoryType>::Set(TRAJECTORY_TYPES); }

void SC_TrajectoryTypeRaw::Describe(string& label) {
    label = "R: " + EntityParams::Entities::Value() + "; T: " + CameraParams::Trajectory::Value();
}

void SC_TrajectoryTypeTag::Describe(string& label) {
    label = "T: " + EntityParams::Tag::Value() + "; T: " + CameraParams::Trajectory::Value();
}

void SC_TrajectoryTypeScript::Describe(string& label) { label = "; T: " + CameraParams::Trajectory::Value(); }

SC_LinkedCameraTrajectory::SC_LinkedCameraTrajectory()
    : SC_VariantCommand(xEnumWithNames::eTable<SC_TrajectoryType>::Get(), TRAJECTORY_TAG) {
    Variants().Add(TRAJECTORY_RAW, std::make_unique<SC_TrajectoryTypeRaw>());
    Variants().Add(TRAJECTORY_TAG, std::make_unique<SC_TrajectoryTypeTag>());
    Variants().Add(TRAJECTORY_SCRIPT, std::make_unique<SC_TrajectoryTypeScript>());
}

SC_LinkedCameraTrajectory::eInfo& SC_LinkedCameraTrajectory::Info() {
    static eInfo info("camera.linked_trajectory", []() -> xHelper::eScriptCommand* { return new SC_LinkedCameraTrajectory; });
    return info;
}

int eAtom_sc_linked_camera_trajectory_raw::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string entities, trajectory;
    if (!ReadScriptArguments(args, entities, trajectory)) return 0;
    // The hold comes before the gathering, so the candidates are those present when the camera
    // starts, not when the script first reached the command.
    if (HoldWhilePresentationBlocked()) return 0;
    const RawTypes types = ParseRawTypes(entities);
    ScriptTargets candidates;
    // Order matters: only the first candidate is followed, so adding buildings first would let a
    // building win over a unit.
    candidates.AddUnitsOfTypes(types, string(), nullptr);
    candidates.AddBuildingsOfTypes(types, string(), nullptr);
    FollowFirstCandidate(trajectory, candidates);
    return 0;
}

int eAtom_sc_linked_camera_trajectory_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string tag, trajectory;
    if (!ReadScriptArguments(args, tag, trajectory)) return 0;
    if (HoldWhilePresentationBlocked()) return 0;
    ScriptTargets candidates;
    candidates.AddTagged(tag, nullptr);
    FollowFirstCandidate(trajectory, candidates);
    return 0;
}

int eAtom_sc_linked_camera_trajectory_script::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string trajectory;
    if (!ReadScriptArguments(args, trajectory)) return 0;
    if (HoldWhilePresentationBlocked()) return 0;
    ScriptTargets candidates;
    candidates.AddScriptContext();
    FollowFirstCandidate(trajectory, candidates);
    return 0;
}

}  // namespace Game::TriggerSystem
