#pragma once
// Whether a file can be made in a folder of the disk, found by making one: the folder's permission
// bits alone do not tell (root ignores them; a read-only mount or an immutable folder refuses
// anyway).
#include <string>

namespace xPlatform {

// Why no file can be made in the folder, "" when one can: the system's reason for the folder, or
// for the nearest folder above it that exists when it does not yet (the folder is made there
// later) - "Permission denied", "Read-only file system", "Not a directory". Nothing is left behind,
// even by a run killed while it probes, where the file system makes files without a name.
// When given, `tried` receives the folder the answer is about (that nearest one).
std::string FolderWriteProblem(const std::string& folder, std::string* tried = nullptr);

}  // namespace xPlatform
