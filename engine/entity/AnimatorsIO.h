#pragma once
// The running animations of an entity as a saved game keeps them (the scene's state file,
// engine/scene/SceneFiles.h), so that an entity saved in the middle of a clip finishes it - and
// hears its end - as it would have without the save:
//
//   {animator "open" {time 500.0} {speed 1.0} {end "ANIM_FINISHED"}}             // plays once
//   {animator "idle" {time 120.0} {speed 0.5} {end "ANIM_FINISHED"} {loop}}
//   {animator "bow" {time 800.0} {speed 1.0} {end "POSE_FINISHED"} {pose} {ended}}
//
// "time" is the clip time played in ms at speed 1 (below 0 for one played backwards), a double
// written as up to three floats that add up to it bit for bit ({time 1234.5677 3.0517578e-05
// 1.1e-12}; a whole number of ms takes one); a pose that ended holds its last frame. Left out: animations of clips with flag 2, and every animation of
// an entity whose "dont_store_skeleton_state" flag is set (a game class that drives its
// animations, such as the animation state machine, stores what it needs itself).
#include <vector>

#include "engine/entity/Animation.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xEntity {

class eEntity;

// Whether the entity's animations go into a save (its "dont_store_skeleton_state" flag is unset).
bool StoresAnimators(const eEntity* entity);
// The animators a save keeps of the entity, in start order (none for an entity that keeps its own).
std::vector<xBone::eAnimatorState> SavedAnimators(const eEntity* entity);

// Writes the animators as "animator" items of the writer's current block.
void StoreAnimators(xIo::xSdl::eWriter& writer, const std::vector<xBone::eAnimatorState>& animators);
// Reads the "animator" items of the reader's current block to its end. A malformed one (a time
// that is not one to three numbers, a speed that is no number, an unknown item, "ended" without "pose", "loop" with
// "pose") throws xIo::xSdl::EFormat at its place.
std::vector<xBone::eAnimatorState> ReadAnimators(xIo::xSdl::eReader& reader);
// Makes the entity's saved animations those given (unless it keeps its own): every animation it
// plays of a clip that may be saved stops without an end, then each saved one is put back. A clip
// its definition lacks is passed over with a warning.
void RestoreAnimators(eEntity* entity, const std::vector<xBone::eAnimatorState>& animators);

}  // namespace xEntity
