#pragma once
// The "allurefactors" block of a target manager's definition: the named factors are read, any
// other key (the older ones) is read past.
#include <span>

#include "Game/AI/TargetManager/AllureFactorFile.h"

namespace Game::AI {

void ReadManagerFactors(xIo::xSdl::eReader& reader, std::span<const AllureFactor> factors);

}  // namespace Game::AI
