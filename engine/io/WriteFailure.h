#pragma once
// A failed write of a resource is said once. A run whose profile folder cannot be written (a
// read-only disk, a folder it may not write) would otherwise say so at every write of the same
// file - the option file and the profile list are written at each switch of profile and again at
// the exit. A failure is news the first time the resource fails to be written for a reason, and
// again only after a write of it succeeded (NoteWritten) or when it fails for another reason.
// A failure no later write of the resource made good leaves something of the player's unstored:
// the host's exit code tells it (WritesOutstanding). So does a write that is lost for good: what
// the run meant to store in a file that another run has since made its own (WriteLostIsNews),
// which no later write of that file brings back.
#include <string_view>

namespace xIo {

// Whether to say that the resource could not be written for this reason; from now on it is said.
bool WriteFailureIsNews(std::string_view resource, std::string_view reason);
// The resource was written: its next failure is news. Whether a failure of it was outstanding
// (then the write mended it, which its writer may say).
bool NoteWritten(std::string_view resource);
// What the run meant to write into the resource is lost for good, for the reason: whether that is
// news (said once for the resource and the reason). It stays outstanding to the end of the run.
bool WriteLostIsNews(std::string_view resource, std::string_view reason);
// Whether a resource failed to be written and has not been written since, or a write was lost.
bool WritesOutstanding();
// Forgets every failure and loss (tests, which share one process).
void ForgetWriteFailures();

}  // namespace xIo
