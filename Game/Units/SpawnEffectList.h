#pragma once
// Spawns a list of effect entities, each on a bone of an entity and hung there (the smart-spawn
// extender's effects). A request without an entity or an effect name is passed over; the bone
// "root" or an empty bone name means the entity's root bone.
#include <string>
#include <vector>

namespace xEntity {
class eEntity;
}

namespace Game {

struct SpawnEffectRequest {
    std::string effect;
    xEntity::eEntity* entity = nullptr;
    std::string bone;
};

void SpawnEffectList(const std::vector<SpawnEffectRequest>& requests);

}  // namespace Game
