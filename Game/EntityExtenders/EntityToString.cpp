/*
 * Turns entities and raw ids into text for reports; a null entity gets a fixed text of the same
 * shape, and the two raw id helpers return the stream they wrote to, so further output can be
 * chained.
 */
#include "Game/EntityExtenders/EntityToString.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/RawId.h"

namespace Utility {

string EntityToString(const xEntity::eEntity* entity) {
    if (!entity) return "entity{name = 'NULL', id = 'NULL'}";
    return format("entity{name = '%1%', id = '%2%'}", xEntity::Name(entity), static_cast<unsigned>(entity->ActorId())).str();
}

format& FormatArgEntityId(format& text, const xEntity::xRaw::eId& id) { return text % id.ResourceName(); }

xConsole::eWriter& WriteEntityRawId(xConsole::eWriter& writer, const xEntity::xRaw::eId& id) {
    return writer << id.ResourceName();
}

}  // namespace Utility
