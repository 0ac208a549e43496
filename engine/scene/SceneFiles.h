#pragma once
// The level files of a scene (engine/README.md, "Scene and level files"):
//   map     (place 1): one block per scene extender stored with the map, in registration order
//                      ({clippers "[auto]" "rect" x0 y0 x1 y1}, {land {height h}}, ...);
//   mission (place 2): {entity "<raw id>" <id> ...} per storeable entity in list order, then one
//                      block per scene extender stored with the mission ({"helper/zones" ...});
//   state   (place 4, saved games only): {clock <ms>}, {random <state> <counter>} (the
//                      synchronised generator), {next_id <id>} (the world's id counter),
//                      {animations {entity <id> {animator ...}...}...} (the running animations of
//                      the stored entities, engine/entity/AnimatorsIO.h), then one block per scene
//                      extender stored with the state.
// Readers throw xIo::xSdl::EFormat naming the file, the line and the item for bad data: a block
// no scene extender of that place reads, an unknown definition, an id used twice, a value of the
// wrong type, anything but a named block at the top level.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/entity/Animation.h"

namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xScene {

class eScene;

void WriteMap(xIo::xSdl::eWriter& writer, eScene& scene);
void WriteMission(xIo::xSdl::eWriter& writer, eScene& scene);
// The game clock, the synchronised generator, the scene's id counter and the stored entities'
// running animations as they are now, then the scene extenders of the state.
void WriteState(xIo::xSdl::eWriter& writer, eScene& scene);

// What a state file holds besides its scene extenders' blocks.
struct eSavedState {
    uint32_t clock = 0;
    uint32_t randomState = 0;
    uint32_t randomCounter = 0;
    unsigned short nextId = 0;
    // The "animations" block (absent from saves written before it was kept): the saved animators
    // of each entity that had some, by id.
    bool hasAnimations = false;
    std::map<unsigned short, std::vector<xBone::eAnimatorState>> animations;
    // The ids of the entities the mission file holds (CheckSavedFile of the mission).
    std::set<unsigned short> entityIds;
};

// Whether the mission file of a save stores the entity: a block may name only such entities.
bool StoredInMission(const xEntity::eEntity* entity);

// While the blocks of a saved game are read (eManager's restore): whether its mission holds an
// entity of that id, so that a block's reference to one it does not hold is refused as damage.
// True outside such a load.
bool SavedEntityHeld(unsigned short id);
// Makes `saved` the save whose blocks are being read, for its lifetime (null: none).
class eReadingSave {
public:
    explicit eReadingSave(const eSavedState* saved);
    ~eReadingSave();
    eReadingSave(const eReadingSave&) = delete;
    eReadingSave& operator=(const eReadingSave&) = delete;

private:
    const eSavedState* m_previous;
};

// Reads an "animations" block, the reader inside it, into the saved state (EFormat at a fault:
// an entity named twice or an id of 65535, a malformed animator).
void ReadSavedAnimations(xIo::xSdl::eReader& reader, eSavedState& saved);
// Gives the entities loaded from the save their saved animations (engine/entity/AnimatorsIO.h),
// after they spawned; nothing for a save without the block.
void RestoreAnimations(const eSavedState& saved, const std::vector<xEntity::eEntity*>& loaded);

// Reads the map's blocks into the scene's extenders.
void ReadMap(xIo::xSdl::eReader& reader, eScene& scene);
// Reads the mission: its entities are made with spawning held back and appended to `loaded`
// (the caller spawns them once everything is read); the scene extenders read their blocks. With
// `firstPass` (a second reader of the same text; a saved game's restore) every entity is made
// before any entity's stored items are read, so that the items find entities later in the file.
void ReadMission(xIo::xSdl::eReader& reader, eScene& scene, std::vector<xEntity::eEntity*>& loaded,
                 xIo::xSdl::eReader* firstPass = nullptr);
// Reads the state file's scene-extender blocks; its clock, generator, id counter and animations are
// passed over (CheckSavedFile reads them before the load, which puts them in force at their
// moments).
void ReadState(xIo::xSdl::eReader& reader, eScene& scene);

}  // namespace xScene
