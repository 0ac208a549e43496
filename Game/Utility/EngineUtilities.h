#pragma once
// Small engine helpers shared across the game: numbers in structured data, tags from text, and
// the tests of a raw id or a zone against an entity.
#include <string>

#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
namespace xRaw {
class eId;
}
}  // namespace xEntity
namespace xHelper {
class eZone;
}
namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Utility {

// Reads an int into the unsigned (its bits kept); returns the reader.
xIo::xSdl::eReader& ReadUInt(xIo::xSdl::eReader& reader, unsigned& value);
xIo::xSdl::eWriter& WriteInt(xIo::xSdl::eWriter& writer, int value);
eTag MakeTag(const std::string& text);
eTag MakeTagFromText(const char* text);
// True for an unset id; otherwise whether the entity is of that type.
bool IdMatchesEntity(const xEntity::xRaw::eId& id, const xEntity::eEntity* entity);
// True without a zone; otherwise whether the entity is inside it.
bool InZoneOrUnbounded(const xHelper::eZone* zone, const xEntity::eEntity* entity);

}  // namespace Utility
