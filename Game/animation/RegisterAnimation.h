#pragma once
// The registration of the units' animation: the animation machine (under "fsm.animationsfsm"),
// the creatures' idles and their guides' notifier, the animation end flags "ANIM_FINISHED",
// "TRA_FINISHED" and "POSE_FINISHED", and the tunables "zqAnimation_MoveFactor" (0.75),
// "zqAnimSubset" and "zqFsmWorkLog" (false; nothing reads them).
// The units' registration (Game::RegisterUnits) calls it; again changes nothing.
namespace Game {

void RegisterAnimation();

}  // namespace Game
