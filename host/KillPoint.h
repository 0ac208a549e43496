#pragma once
// For the tests of what a kill leaves behind: with TARVANE_KILL_AT naming one of the points a run
// passes, the run kills itself there (SIGKILL, as an out-of-memory kill or a power cut ends it:
// nothing more is written, no destructor runs); "<point>:<n>" kills at the n-th pass of a point the
// run passes more than once. With TARVANE_HOLD_AT naming one, the run stops itself there (SIGSTOP,
// its output flushed first) at every pass, or at the n-th with "<point>:<n>", until the test lets
// it go on (SIGCONT): what another run does meanwhile falls between the run's steps there, whatever
// the machine's speed. Without them, or at any other point, nothing happens. The host installs
// it as the library's handler (engine/platform/KillPoint.h), whose points are listed below too.
//
// The points, in the frame a won campaign level's after-match opened (its win asked to be stored):
//   aftermath  the host's first step in that frame, before it prints anything of the result
//   result     the result line and the tables printed
//   proceed    the after-match's proceed taken: the lords' transfer open
//   transfer   the level's lord in the transfer's slot
//   close      the transfer closed: the lord and the crown asked to be stored
//   written    the profile written with the win, the lord and the crown
//
// The points of the library, in a profile deleted or replaced, a save deleted, a folder probed, a
// profile's folder moved out of every slot and a profile made active:
//   aside      the folder of a profile or save moved aside out of its place, in one rename
//   list       the profile list written without the profile deleted, or with the one replacing it
//   created    the profile replacing another one made in its slot (its file written)
//   remove     a file or folder removed by a deletion (each one passes it)
//   probe      a folder's write probe made, not yet gone (engine/platform/FolderWriteProblem.h)
//   moved      a profile's folder moved out of every slot ("<slot>.unlisted"), not yet said
//   looked     a profile being made active: its file looked for, not yet read
namespace Host {

void KillPoint(const char* point);

}  // namespace Host
