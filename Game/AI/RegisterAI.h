#pragma once
// The registration of the unit AI area: the speed property, the behaviours' and tasks' tunables and
// tags, and the task classes. The host and the tests call it after the buildings' registration;
// again changes nothing.
namespace Game {

void RegisterAI();

}  // namespace Game
