#pragma once
// The registration of the unit AI area: the speed property, the behaviours' and tasks' tunables and
// tags, the task classes and the enchantment item class. The host and the tests call it after the
// buildings' registration; again changes nothing.
namespace Game {

void RegisterAI();

}  // namespace Game
