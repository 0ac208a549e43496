#pragma once
// A block of class relations in a definition: {loot_relations "building" 2.0 "hero" 0.5}, pairs of
// a class name and a factor until the block ends. The relations are cleared first; a name given
// twice keeps its first factor; a factor that is not a finite number is reported and skipped.
#include "Game/AI/TargetManager/AllureTerms.h"

namespace xIo::xSdl {
class eReader;
}

namespace Game::AI {

void ReadRelations(xIo::xSdl::eReader& reader, ClassRelations& relations);

}  // namespace Game::AI
