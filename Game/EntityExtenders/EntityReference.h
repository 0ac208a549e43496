#pragma once
// Entity references in saved data. An extender keeps another entity through a soft link (empty
// once that entity is gone) and saves it as the entity's 16-bit id in hexadecimal, as a named key
// ({target 0x0012}) or as one line per id inside a block. Loading reads the id and looks it up with
// xEntity::Find: an id that names no live entity gives an empty reference, never a dangling one.
// In a saved game's load (a reader with strict walks) an id its mission does not hold is refused
// (xIo::xSdl::EFormat naming the file and the block): the game writes only ids of saved entities.
#include <string_view>

#include "engine/core/ObjectId.h"
#include "engine/core/SoftLink.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Utility {

// {key 0x0012}: the entity's id in hexadecimal; 0xffff (none) for null.
void StoreEntityId(xIo::xSdl::eWriter& writer, std::string_view key, const xEntity::eEntity* entity);
// The id as an unnamed value on a line of its own (for lists inside a block).
void StoreEntityIdLine(xIo::xSdl::eWriter& writer, const xEntity::eEntity* entity);

// Reads an unsigned 16-bit id from the current item and validates it (ObjectIdValidate): false
// when it names no object. Bad data throws xIo::xSdl::EFormat.
bool ReadObjectId(xIo::xSdl::eReader& reader, eEntityObjectId& id);
inline bool ReadObjectId(xIo::xSdl::eReaderIterator& it, eEntityObjectId& id) { return ReadObjectId(it.reader, id); }

// Reads an id and gives the live entity that has it, or null (none, or no such entity).
xEntity::eEntity* ReadEntityReference(xIo::xSdl::eReader& reader);
// Reads an id into a soft link (emptied when no entity has it); true when an entity was found.
bool ReadEntityLink(xIo::xSdl::eReader& reader, eSoftLink<xEntity::eEntity>& link);
// ReadEntityLink for a link that only a building fills (a unit's or a piece's owner building, a
// guild): in a saved game's load an id of an entity that is no building is refused like an id the
// save does not hold.
bool ReadBuildingLink(xIo::xSdl::eReader& reader, eSoftLink<xEntity::eEntity>& link);

}  // namespace Utility

