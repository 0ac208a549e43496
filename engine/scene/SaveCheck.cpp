/*
 * Reads a saved map, mission or state file to its end and refuses what breaks the rules of its
 * kind. The place given picks those rules for each top-level block. Results collect in the
 * caller's eSavedState: the mission check stores the entity ids there, and the state check keeps
 * them while it fills in the rest, so the mission has to be checked first.
 */
#include "engine/scene/SaveCheck.h"

#include <set>
#include <string>

#include "engine/entity/Definitions.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Extender.h"
#include "engine/scene/SavedBlockChecks.h"

namespace xScene {

namespace {

// The id is read before the definition is judged so that the message can name it. The set spans
// the whole file: a second entity with id 7 fails at the insert, and 65535 is refused outright.
void CheckEntity(xIo::xSdl::eReader& reader, std::set<unsigned short>& ids) {
    const std::string raw = reader.GetString();
    unsigned short id = 0;
    reader >> id;
    const xEntity::xRaw::eId rawId(raw);
    if (!rawId.Valid() || !xEntity::xRaw::Known(rawId))
        reader.Fail("entity " + std::to_string(id) + ": unknown definition \"" + raw + "\"");
    if (id == 65535 || !ids.insert(id).second)
        reader.Fail("entity \"" + raw + "\": the id " + std::to_string(id) + " is already used");
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        // A block without a registered check passes here unexamined.
        if (const eBlockCheck check = FindEntityBlockCheck(it.Token())) {
            it.consumed = 1;
            check(reader);
        }
    });
}

}  // namespace

void CheckSavedFile(xIo::xSdl::eReader& reader, int place, eSavedState* saved) {
    std::set<unsigned short> ids;
    std::set<std::string> items;
    eSavedState state;
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (it.First() || it.Last()) return;
        if (!it.Named()) reader.Fail("a named block ({name ...}) expected at the top level, found an unnamed element");
        const std::string name = it.Token();
        it.consumed = 1;
        if (place == PLACE_MISSION && name == "entity") {
            CheckEntity(reader, ids);
            return;
        }
        if (place == PLACE_STATE && (name == "clock" || name == "random" || name == "next_id")) {
            if (!items.insert(name).second) reader.Fail("\"" + name + "\" is given twice");
            unsigned value = 0;
            if (name == "clock") {
                reader >> value;
                state.clock = value;
            } else if (name == "random") {
                reader >> value;
                state.randomState = value;
                reader >> value;
                state.randomCounter = value;
            } else {
                reader >> state.nextId;
            }
            if (!reader.End()) reader.Fail("\"" + name + "\" holds more values than it takes");
            return;
        }
        if (place == PLACE_STATE && name == "animations") {
            if (!items.insert(name).second) reader.Fail("\"animations\" is given twice");
            ReadSavedAnimations(reader, state);
            return;
        }
        // Outside the mission an entity block lands here too, and passes only if an extender bears
        // that name.
        if (!eExtender::FindInfo(name)) reader.Fail("unknown block \"" + name + "\": no scene extender has that name");
        if (place == PLACE_MAP) items.insert(name);
        if (const eBlockCheck check = FindSceneBlockCheck(name)) check(reader);
    });
    if (place == PLACE_MISSION && saved) saved->entityIds = ids;
    // The world's bounds and its ground: every map the game writes holds them, so a map without
    // one is damage (an empty file among them), which would restore a land of no extent - and the
    // next save would write that.
    if (place == PLACE_MAP) {
        // A block is demanded only when its extender is registered.
        for (const char* name : {"clippers", "land"}) {
            if (eExtender::FindInfo(name) && !items.count(name)) reader.Fail(std::string("the map holds no \"") + name + "\"");
        }
        return;
    }
    if (place != PLACE_STATE) return;
    // Animations are not demanded, so a state without them passes.
    for (const char* name : {"clock", "random", "next_id"}) {
        if (!items.count(name)) reader.Fail(std::string("the state holds no \"") + name + "\"");
    }
    if (saved) {
        // The ids found in the mission move over first, since the assignment below replaces the
        // whole structure.
        state.entityIds = std::move(saved->entityIds);
        *saved = std::move(state);
    }
}

}  // namespace xScene
