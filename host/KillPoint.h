#pragma once
// For the tests of what a kill leaves behind: with TARVANE_KILL_AT naming one of the points a run
// passes, the run kills itself there (SIGKILL, as an out-of-memory kill or a power cut ends it:
// nothing more is written, no destructor runs). Without it, or at any other point, nothing happens.
//
// The points, in the frame a won campaign level's after-match opened (its win asked to be stored):
//   aftermath  the host's first step in that frame, before it prints anything of the result
//   result     the result line and the tables printed
//   proceed    the after-match's proceed taken: the lords' transfer open
//   transfer   the level's lord in the transfer's slot
//   close      the transfer closed: the lord and the crown asked to be stored
//   written    the profile written with the win, the lord and the crown
namespace Host {

void KillPoint(const char* point);

}  // namespace Host
