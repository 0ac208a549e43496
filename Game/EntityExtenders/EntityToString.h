#pragma once
// How reports and console lines name an entity: "entity{name = 'hero_warrior', id = '12'}" with the
// definition's name and the 16-bit id in decimal; "entity{name = 'NULL', id = 'NULL'}" for none.
#include "engine/core/Format.h"
#include "engine/core/String.h"

namespace xEntity {
class eEntity;
}
namespace xEntity::xRaw {
class eId;
}
namespace xConsole {
class eWriter;
}

namespace Utility {

string EntityToString(const xEntity::eEntity* entity);
// The raw id's resource name as the format's next argument, respectively appended to a console
// message.
format& FormatArgEntityId(format& text, const xEntity::xRaw::eId& id);
xConsole::eWriter& WriteEntityRawId(xConsole::eWriter& writer, const xEntity::xRaw::eId& id);

}  // namespace Utility
