/*
 * Derives a zone's selection type from its id; a null zone counts as unscoped.
 */
#include "Game/Utility/SelectionItem.h"

#include <string>

#include "engine/scene/Zone.h"

namespace Game::EntitySelect {

SelectionType SelectionType::FromZone(const xHelper::eZone* zone) {
    SelectionType type;
    type.kind = KIND_ZONE;
    // A default type is selectable, so false must be written too.
    type.Flag(FLAG_SELECTABLE, IsScopedZoneName(zone));
    return type;
}

bool IsScopedZoneName(const xHelper::eZone* zone) { return zone && std::string(zone->Id().c_str()).find('@') != std::string::npos; }

}  // namespace Game::EntitySelect
