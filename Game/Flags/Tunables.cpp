/*
 * Each getter registers its tunable once, through a function-local static reference, and reads the
 * value anew on every call, so a changed setting shows at once.
 */
#include "Game/Flags/Tunables.h"

#include "Game/Utility/MultiplayerTunable.h"

namespace Game::Tunables {

float RadiusPresentPrize() {
    static const xSet::eFloat& radius = RegisterSimulationFloat("zqRadius_PresentPrize", 10.0f);
    return radius;
}

float ExploreFlagFogRadius() {
    static const xSet::eFloat& radius = RegisterSimulationFloat("zqExploreFlag_FogRadius", 10.0f);
    return radius;
}

float ExploreFlagActivationRadius() {
    static const xSet::eFloat& radius = RegisterSimulationFloat("zqExploreFlag_ActivationRadius", 10.0f);
    return radius;
}

}  // namespace Game::Tunables
