/*
 * Reads a bone name and the ids behind it, and picks among such ids by remainder, which needs at
 * least one id.
 */
#include "Game/Units/BoneAttachmentKeys.h"

#include "engine/core/Random.h"
#include "engine/io/Sdl/Reader.h"

namespace Game {

BoneIds ReadBoneIds(xIo::xSdl::eReader& reader) {
    BoneIds read;
    read.bone = eTag(reader.GetString());
    while (!reader.End()) read.ids.emplace_back(reader.GetString());
    return read;
}

const xEntity::xRaw::eId& PickCandidate(const std::vector<xEntity::xRaw::eId>& candidates) {
    return candidates[xRnd::randomizer->Next() % candidates.size()];
}

}  // namespace Game
