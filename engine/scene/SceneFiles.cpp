/*
 * Writes a scene to its map, mission and state files and reads them back. Each extender's
 * StorePlace mask decides which files hold its block, and the same mask is tested again on
 * reading, so a block in the wrong file is refused. The mission adds the entities, the state file
 * the clock, generator, id counter and animations. Reading the mission only makes the entities and
 * returns them through a list; RestoreAnimations is meant for that list once they have spawned.
 */
#include "engine/scene/SceneFiles.h"

#include <string>

#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/AnimatorsIO.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/IOProgress.h"
#include "engine/scene/Scene.h"

namespace xScene {

namespace {

// The place is a bit tested against the extender's mask. With a mask of 5 the block goes to the
// map (5 & 1) and the state (5 & 4) but not to the mission (5 & 2 is 0). An extender that
// currently answers false to StoresBlock leaves no block at all.
void WritePlace(xIo::xSdl::eWriter& writer, eScene& scene, int place) {
    for (const auto& extender : scene.Extenders().All()) {
        if (!extender || (extender->StorePlace() & place) == 0 || !extender->StoresBlock()) continue;
        writer.begb(extender->Name());
        extender->StoreTo(writer, place);
        writer.endbl();
    }
}

// Sizes the progress range before reading. It asks only for the place, not StoresBlock, so it may
// exceed the number of blocks in the file.
int CountPlace(eScene& scene, int place) {
    int count = 0;
    for (const auto& extender : scene.Extenders().All()) {
        if (extender && (extender->StorePlace() & place) != 0) ++count;
    }
    return count;
}

// The scene extender that reads a block of this name at this place; fails otherwise.
eExtender* ExtenderFor(xIo::xSdl::eReader& reader, eScene& scene, const std::string& name, int place) {
    // Fail throws, so the mask test below is reached only with an extender found.
    eExtender* extender = scene.Extenders().E_Find(name);
    if (!extender) reader.Fail("unknown block \"" + name + "\": no scene extender has that name");
    if ((extender->StorePlace() & place) == 0)
        reader.Fail("the scene extender \"" + name + "\" is not stored in this file");
    return extender;
}

void NotNamed(xIo::xSdl::eReader& reader) {
    reader.Fail("a named block ({name ...}) expected at the top level, found an unnamed element");
}

// An entity block, the reader after its name: "<raw id>" <id> then the stored items. The entity
// is made with spawning held back.
// Spawning waits until both files are read: mission blocks such as "kingdoms" must be loaded
// before any entity hears its spawn notification.
xEntity::eEntity* ReadEntity(xIo::xSdl::eReader& reader, eScene& scene) {
    return xEntity::LoadEntity(reader, &scene.World(), false);
}

}  // namespace

void WriteMap(xIo::xSdl::eWriter& writer, eScene& scene) { WritePlace(writer, scene, PLACE_MAP); }

// The null test comes first because the entity list keeps null places for deleted entities.
// WriteState uses the same test, so animations are written just for entities the mission file
// holds.
bool StoredInMission(const xEntity::eEntity* entity) {
    return entity && !entity->Deleted() && !entity->Raw() && entity->Storeable();
}

// Entities go before the blocks: a reading in a single pass follows file order, so an extender's
// block then finds the entities it refers to already made.
void WriteMission(xIo::xSdl::eWriter& writer, eScene& scene) {
    for (xEntity::eEntity* entity : scene.Entities()) {
        if (!StoredInMission(entity)) continue;
        entity->Store(writer);
    }
    WritePlace(writer, scene, PLACE_MISSION);
}

void WriteState(xIo::xSdl::eWriter& writer, eScene& scene) {
    using xIo::xSdl::endl;
    writer["clock"] << static_cast<unsigned>(eQuantImpl::current) << endl;
    writer["random"] << static_cast<unsigned>(xRnd::synced.State()) << static_cast<unsigned>(xRnd::synced.Counter()) << endl;
    writer["next_id"] << scene.World().NextId() << endl;
    // Always written, also empty: a save that has the block holds every stored entity's animations.
    writer.begb("animations");
    for (xEntity::eEntity* entity : scene.Entities()) {
        if (!StoredInMission(entity)) continue;
        const std::vector<xBone::eAnimatorState> animators = xEntity::SavedAnimators(entity);
        // An entity without animators gets no entry; RestoreAnimations takes the missing entry as
        // an empty list.
        if (animators.empty()) continue;
        writer.begb("entity") << static_cast<int>(entity->Id().Value()) << endl;
        xEntity::StoreAnimators(writer, animators);
        writer.endbl();
    }
    writer.endbl();
    WritePlace(writer, scene, PLACE_STATE);
}

// Reads to the end of the enclosing block and drops animations held from an earlier read.
// hasAnimations is set even if the block is empty, which keeps "nothing was animated" apart from
// "the save does not tell".
void ReadSavedAnimations(xIo::xSdl::eReader& reader, eSavedState& saved) {
    saved.hasAnimations = true;
    saved.animations.clear();
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("saved animations hold {entity <id> ...} blocks only");
        const std::string item = reader.EnterBlock();
        if (item != "entity") reader.Fail("unknown item \"" + item + "\" in the saved animations");
        reader.ListItem();
        unsigned short id = 0;
        reader >> id;
        if (saved.animations.count(id)) reader.Fail("the animations of entity " + std::to_string(id) + " are given twice");
        if (id == 65535) reader.Fail("saved animations of the entity id 65535, which no entity has");
        saved.animations[id] = xEntity::ReadAnimators(reader);
        reader.endb();
    }
}

// If the block lists only entity 7 and entities 7 and 9 were loaded, 7 gets its saved animators
// and 9 the empty list. Without the block neither is touched.
void RestoreAnimations(const eSavedState& saved, const std::vector<xEntity::eEntity*>& loaded) {
    if (!saved.hasAnimations) return;
    static const std::vector<xBone::eAnimatorState> none;
    for (xEntity::eEntity* entity : loaded) {
        if (!entity || entity->Deleted()) continue;
        const auto found = saved.animations.find(entity->Id().Value());
        xEntity::RestoreAnimators(entity, found == saved.animations.end() ? none : found->second);
    }
}

namespace {
const eSavedState* g_readingSave = nullptr;
}  // namespace

// With no save being read every id passes. During one, entityIds must already be filled, since an
// empty set refuses every id.
bool SavedEntityHeld(unsigned short id) { return !g_readingSave || g_readingSave->entityIds.count(id) != 0; }

// The former save is remembered and put back by the destructor, so these objects may nest but must
// end in reverse order. Only the pointer is kept: `saved` has to outlive the object.
eReadingSave::eReadingSave(const eSavedState* saved) : m_previous(g_readingSave) { g_readingSave = saved; }

eReadingSave::~eReadingSave() { g_readingSave = m_previous; }

// The walk also calls back at its start and end, where there is no element to read; those calls
// are passed over here and in the other readers.
void ReadMap(xIo::xSdl::eReader& reader, eScene& scene) {
    io_progress.AddRange(CountPlace(scene, PLACE_MAP));
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (it.First() || it.Last()) return;
        if (!it.Named()) NotNamed(reader);
        const std::string name = it.Token();
        ExtenderFor(reader, scene, name, PLACE_MAP)->LoadFrom(reader, PLACE_MAP);
        it.consumed = 1;
        io_progress.Increment(name);
    });
}

// With two passes, entity 3 may refer to entity 8 further down: the first walk makes both, the
// second reads the items of 3 when 8 already exists. With one pass each entity is made and filled
// in file order.
void ReadMission(xIo::xSdl::eReader& reader, eScene& scene, std::vector<xEntity::eEntity*>& loaded,
                 xIo::xSdl::eReader* firstPass) {
    io_progress.AddRange(CountPlace(scene, PLACE_MISSION));
    // Entities made so far are held by soft links: an extender's load may delete one.
    std::vector<eSoftLink<xEntity::eEntity>> made;
    if (firstPass) {
        // Other elements are skipped without complaint, as the second walk meets them again and
        // reads or refuses them.
        firstPass->Walk([&](xIo::xSdl::eReaderIterator& it) {
            if (it.First() || it.Last() || !it.Named() || it.Token() != "entity") return;
            it.consumed = 1;
            made.emplace_back(xEntity::MakeStoredEntity(*firstPass, &scene.World()));
        });
    }
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (it.First() || it.Last()) return;
        if (!it.Named()) NotNamed(reader);
        const std::string name = it.Token();
        it.consumed = 1;
        if (name == "entity") {
            reader.ListItem();
            // The number of entities is not known beforehand, so the range grows by one as each is
            // met.
            io_progress.AddRange(1);
            if (firstPass) {
                // This entity is already in `made` from the first pass; adding it here would put
                // it into `loaded` twice.
                const xEntity::eEntity* entity = xEntity::LoadStoredItems(reader, &scene.World());
                io_progress.Increment(entity ? entity->RawId().Text() : std::string("entity"));
                return;
            }
            made.emplace_back(ReadEntity(reader, scene));
            io_progress.Increment(made.back()->RawId().Text());
            return;
        }
        ExtenderFor(reader, scene, name, PLACE_MISSION)->LoadFrom(reader, PLACE_MISSION);
        io_progress.Increment(name);
    });
    // A link whose entity was deleted by a later block gives null, so `loaded` receives only
    // entities that still exist, in file order.
    for (auto& link : made) {
        if (link.Get()) loaded.push_back(link.Get());
    }
}

void ReadState(xIo::xSdl::eReader& reader, eScene& scene) {
    io_progress.AddRange(CountPlace(scene, PLACE_STATE));
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (it.First() || it.Last()) return;
        if (!it.Named()) NotNamed(reader);
        const std::string name = it.Token();
        it.consumed = 1;
        // These four are not extender names and would fail in ExtenderFor. They do not advance the
        // progress either, because CountPlace counted extenders only.
        if (name == "clock" || name == "random" || name == "next_id" || name == "animations") return;
        ExtenderFor(reader, scene, name, PLACE_STATE)->LoadFrom(reader, PLACE_STATE);
        io_progress.Increment(name);
    });
}

}  // namespace xScene
