#pragma once
// The registration of the spawning area: the building spawn place finder with its tunables and its
// console test zqTestBSPF, and the entity flag "need_special_zone" the placement conditions read.
// The host calls it after the other areas' scene extenders; again changes nothing.
namespace Game {

void RegisterSpawn();

}  // namespace Game
