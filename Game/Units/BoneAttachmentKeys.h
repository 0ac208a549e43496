#pragma once
// What the two attachment extenders (effects and item models) read alike: a bone (or point) name
// followed by resource ids to the end of its block, as in {defaults "head_fx_point" "glow_a"
// "glow_b"} and {attachment "p_weapon" "axe"}; and the random choice among a bone's candidates.
#include <vector>

#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"

namespace xIo::xSdl {
class eReader;
}

namespace Game {

struct BoneIds {
    eTag bone;
    std::vector<xEntity::xRaw::eId> ids;

    // The first id, or the invalid one.
    xEntity::xRaw::eId First() const { return ids.empty() ? xEntity::xRaw::eId() : ids.front(); }
};

// Reads the bone's name and the ids after it (the reader inside the item, after its key).
BoneIds ReadBoneIds(xIo::xSdl::eReader& reader);
// One draw of the shared generator: the candidate at (v mod count). The list must not be empty.
const xEntity::xRaw::eId& PickCandidate(const std::vector<xEntity::xRaw::eId>& candidates);

}  // namespace Game
