#pragma once
// The entity standing nearest to a zone's centre among those whose areas meet the zone (the
// selection marker of a zone goes on it; the pick gives a scoped zone's temple or trading post).
#include <functional>

namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Game::Ui {

using EntityFilter = std::function<bool(const xEntity::eEntity*)>;

// Null for a null zone or one without area. Among the spatial storage's objects meeting the zone's
// area that have an entity and pass the filter (when given), the one whose area box centre is
// nearest (on the ground) to the centre of the zone's box; a later one at the same distance wins.
xEntity::eEntity* FindNearestEntityInZone(const xHelper::eZone* zone, const EntityFilter& filter = {});

}  // namespace Game::Ui
