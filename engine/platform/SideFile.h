#pragma once
// Files that stand beside a target while it is replaced: the new file being written
// ("<target>.<pid>-<n>.new~") and the old file kept aside until a set of files is in place
// ("<target>.<pid>-<n>.old~").
//
// Every write takes a name of its own - the process id and a count of the names the process has
// taken - created exclusively, so two writers of one target (two processes on one profile folder)
// never share a side file and neither removes the other's. A side file whose process no longer
// runs was left by a crash: the next write of the same target removes it. Both kinds keep their
// suffix, so whatever passes over "*.new~" and "*.old~" passes over them.
#include <string>
#include <string_view>

namespace xPlatform {

inline constexpr std::string_view NEW_SIDE_SUFFIX = ".new~";
inline constexpr std::string_view OLD_SIDE_SUFFIX = ".old~";

// The next side name of the target that this process has not given before (another process may
// hold it all the same: the caller creates it exclusively and asks again on EEXIST).
std::string SideName(const std::string& target, std::string_view suffix);

// The process id in a side name of the target ("real.txt.4711-3.new~" of "real.txt": 4711), or -1
// when the file name is none. Both names are file names without a folder.
long SideNameProcess(std::string_view fileName, std::string_view targetName);

// Removes the side files of the target (a path) whose processes no longer run. Folders and
// another process's live side files are left alone.
void RemoveStaleSideFiles(const std::string& target);

// Whether the file name (no folder) is a side file of any target that another process, still
// running, is writing or keeps aside: a deletion of its folder passes over it, so that write ends
// whole (engine/io/SystemPath.h).
bool HeldByAnotherProcess(std::string_view fileName);

}  // namespace xPlatform
