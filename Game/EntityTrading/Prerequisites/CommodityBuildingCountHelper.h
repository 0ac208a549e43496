#pragma once
// A good that stops at a number of buildings: allowed while the entity's kingdom owns fewer
// buildings of the type (finished or not) than the limit, both taken as unsigned, so the default
// limit -1 never blocks and 0 always does. The owning commodity keeps the type and limit in step
// with its own; they are not saved.
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class CommodityBuildingCountHelper {
public:
    xEntity::xRaw::eId type;
    int limit = -1;

    bool IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const;
};

}  // namespace Game::Trading
