#pragma once
// Ctrl-C (SIGINT) and SIGTERM, for a program that has something to finish before it ends: a
// multiplayer peer leaves its session so the others go on at once instead of waiting for its
// time-out. The handler only notes the signal; the program acts on it in its main loop, outside
// the handler, where it may do anything.
namespace xPlatform {

// From now on SIGINT and SIGTERM end nothing by themselves: they are noted for StopSignal. One the
// process is ignoring (it was started so: a shell's background job ignores SIGINT) stays ignored,
// as a program's signals do by custom, and is never noted. A signal that comes again is only noted again: senders repeat one (timeout hands a SIGTERM to its
// command and to its process group, so the command gets it twice), and a second one must not cut
// the clean end short. The clean end is bounded; SIGKILL remains for a program that hangs.
void CatchStopSignals();

// The signal noted last (SIGINT or SIGTERM), 0 while none came.
int StopSignal();

// The exit code a shell reports for a process that the signal ended (128 + its number): the
// program ends with it after its clean end, so callers see the usual 130 and 143.
int StopSignalExitCode(int signal);

// "SIGINT" or "SIGTERM" (another: "a signal"), as a program says what ended it.
const char* StopSignalName(int signal);

// Forgets the noted signal and gives both signals their default action back (tests).
void ResetStopSignals();

}  // namespace xPlatform
