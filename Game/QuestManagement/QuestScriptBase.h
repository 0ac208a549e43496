#pragma once
// The base of atoms quest scripts compile in: made on first use and kept for the process. Its
// parent is the entity script base, so quest scripts call every atom registered there (and, by
// the engine's search order, the mission and console atoms); its timers are quant timers, so
// quest waits run on game time.
namespace xScript {
class eBase;
}

namespace Game {

xScript::eBase& QuestScriptBase();

}  // namespace Game
