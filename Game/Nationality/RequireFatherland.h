#pragma once
// The fatherland that units, graves and observers insist on: an entity without a nationality or
// without a fatherland is a fault of its definition, reported through the error handler as
//     "<entity> - <what>: expression failed: extender != NULL"
//     "<entity> - <what>: expression failed: extender->IsHaveFatherLand()"
// with the reporting source and line.
#include <string_view>

#include "Game/Kingdoms/KingdomDescriptor.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// The entity's fatherland, or null after the report.
const KingdomDescriptor* RequireFatherland(const xEntity::eEntity* entity, std::string_view source, int line);

}  // namespace Game
