/*
 * Refills a relations table from name and factor pairs, dropping whatever the table held before,
 * even when the block is empty.
 */
#include "Game/AI/TargetManager/RelationsBlock.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"

namespace Game::AI {

void ReadRelations(xIo::xSdl::eReader& reader, ClassRelations& relations) {
    relations.clear();
    while (!reader.End()) {
        const std::string name = reader.GetString();
        const float factor = reader.GetFloat();
        // Both halves of the pair are already read here, so skipping it leaves the reader at the
        // next name.
        if (!std::isfinite(factor)) {
            xDebug::Warning(0, "ai/targetmanager/RelationsBlock", __LINE__,
                            "relation \"" + name + "\" of " + xIo::xRepository::DiskName(reader.ResourceName()) +
                                " is not a finite number: skipped");
            continue;
        }
        relations.emplace(eTag(name), factor);
    }
}

}  // namespace Game::AI
