/*
 * Writes entity references as hexadecimal ids and turns them back into live entities. The two
 * store functions share one rule for null, and the readers build on each other: ReadObjectId
 * parses and checks the id, ReadEntityReference looks it up, and the link readers put the result
 * into a soft link. Outside strict walks an id that finds no entity just gives null. Under strict
 * walks bad ids throw, with the position of the id in the resource.
 */
#include "Game/EntityExtenders/EntityReference.h"

#include <cstdio>
#include <string>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/SceneFiles.h"
#include "engine/io/Sdl/Writer.h"

namespace Utility {
namespace {

// Null is written as the NONE id, so a stored reference always has a value to read back.
unsigned short IdOf(const xEntity::eEntity* entity) { return entity ? entity->ActorId() : eEntityObjectId::NONE; }

}  // namespace

void StoreEntityId(xIo::xSdl::eWriter& writer, std::string_view key, const xEntity::eEntity* entity) {
    writer[key] << xIo::xSdl::hex << IdOf(entity) << xIo::xSdl::endl;
}

void StoreEntityIdLine(xIo::xSdl::eWriter& writer, const xEntity::eEntity* entity) {
    writer << xIo::xSdl::hex << IdOf(entity) << xIo::xSdl::endl;
}

bool ReadObjectId(xIo::xSdl::eReader& reader, eEntityObjectId& id) {
    // The position is taken before the id is read, because reading moves past the lexeme that the
    // error has to point at.
    const xIo::xSdl::eLexeme at = reader.PeekLexeme();
    reader >> id;
    // An id that names no object leaves here, before the strict check, so an empty reference in a
    // save is accepted and not taken for damage.
    if (!ObjectIdValidate(id)) return false;
    // A saved game names only entities it holds: another id is damage, not an entity gone.
    if (reader.StrictWalks() && !xScene::SavedEntityHeld(id.Value())) {
        // Eight characters are enough: "0x", four digits for a 16-bit id and the closing zero make
        // seven, as in 0x0012.
        char number[8];
        std::snprintf(number, sizeof number, "0x%04x", static_cast<unsigned>(id.Value()));
        throw xIo::xSdl::EFormat(reader.ResourceName(), at.line, at.column,
                                 std::string("the entity id ") + number + " is no entity of the save, in block \"" +
                                     reader.BlockPath() + "\"");
    }
    return true;
}

xEntity::eEntity* ReadEntityReference(xIo::xSdl::eReader& reader) {
    eEntityObjectId id;
    if (!ReadObjectId(reader, id)) return nullptr;
    return xEntity::Find(id);
}

bool ReadEntityLink(xIo::xSdl::eReader& reader, eSoftLink<xEntity::eEntity>& link) {
    // Set runs even for null, so a link that held an entity before the load does not keep it.
    link.Set(ReadEntityReference(reader));
    return link.Get() != nullptr;
}

bool ReadBuildingLink(xIo::xSdl::eReader& reader, eSoftLink<xEntity::eEntity>& link) {
    const xIo::xSdl::eLexeme at = reader.PeekLexeme();
    // A null entity passes the building test below and empties the link. When the test throws, the
    // link has not been touched yet.
    xEntity::eEntity* entity = ReadEntityReference(reader);
    // The game links only buildings there: in a save another entity is damage.
    if (entity && reader.StrictWalks() && !Game::HasNamedExtender(entity, "building")) {
        char number[8];
        std::snprintf(number, sizeof number, "0x%04x", static_cast<unsigned>(entity->Id().Value()));
        throw xIo::xSdl::EFormat(reader.ResourceName(), at.line, at.column,
                                 std::string("the entity id ") + number + " is no building, in block \"" + reader.BlockPath() + "\"");
    }
    link.Set(entity);
    return entity != nullptr;
}

}  // namespace Utility
