/*
 * Wraps small operations on the engine's readers, writers, tags, ids and zones. The two entity
 * tests treat an unset condition as met, so callers need not ask first whether one was given.
 */
#include "Game/Utility/EngineUtilities.h"

#include "engine/entity/Entity.h"
#include "engine/entity/RawId.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Zone.h"

namespace Utility {

xIo::xSdl::eReader& ReadUInt(xIo::xSdl::eReader& reader, unsigned& value) {
    // With 32-bit ints, a stored -1 becomes 4294967295.
    value = static_cast<unsigned>(reader.GetInt());
    return reader;
}

xIo::xSdl::eWriter& WriteInt(xIo::xSdl::eWriter& writer, int value) { return writer << value; }

eTag MakeTag(const std::string& text) { return eTag(text); }

eTag MakeTagFromText(const char* text) { return eTag(text ? text : ""); }

bool IdMatchesEntity(const xEntity::xRaw::eId& id, const xEntity::eEntity* entity) {
    // An unset id matches a null entity too, so true does not prove there is an entity.
    if (!id.Valid()) return true;
    return entity && entity->RawId() == id;
}

bool InZoneOrUnbounded(const xHelper::eZone* zone, const xEntity::eEntity* entity) {
    return !zone || zone->Inside(entity);
}

}  // namespace Utility
