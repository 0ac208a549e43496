#pragma once
// Whether an entity may be sent an attacker: it is present, inside the zone (when one is named
// and exists), of the kingdom (when one is named), not a unit sheltering inside a building, and not
// dead (an entity without death handling counts as alive).
//
//     const Game::AttackTargetFilter fits("blue", "yard");   // "" and "": any kingdom, anywhere
//     targets.erase(std::remove_if(..., [&](auto* e) { return !fits(e); }), targets.end());
#include <string_view>

#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Game {

class AttackTargetFilter {
public:
    // The zone is the mission zone of that name (none for an empty name or one no zone has); the
    // kingdom is compared as a tag, the empty one matching every entity.
    AttackTargetFilter(std::string_view kingdom, std::string_view zone);
    bool operator()(const xEntity::eEntity* entity) const;

private:
    eTag m_kingdom;
    const xHelper::eZone* m_zone = nullptr;
};

}  // namespace Game
