#pragma once
// The getters of the world model's tunables that the reward flags and the unit AI's tasks read,
// each a simulation tunable (refused in a multiplayer game) registered on its first read:
//   "zqRadius_PresentPrize" (10): around a reward's target, the heroes who share its prize;
//   "zqExploreFlag_FogRadius" (10): the fog an explore flag opens;
//   "zqExploreFlag_ActivationRadius" (10): how near a hero comes for an explore flag to count.
namespace Game::Tunables {

float RadiusPresentPrize();
float ExploreFlagFogRadius();
float ExploreFlagActivationRadius();

}  // namespace Game::Tunables
