#pragma once
// The file names of the console's dumps. Console text is the user's input: a dump it names is
// written to "dumps/" in the profile folder and nowhere else, so the name must be one plain file
// name - a folder part, "..", a root or a drive is refused.
//
//     if (!Utility::CheckDumpFileName("zqDumpDiplomacy", name)) return 0;
//     auto stream = xIo::GetStream(Utility::DumpResource(name), xIo::STREAM_WRITE);
#include <string>
#include <string_view>

namespace Utility {

// Whether a dump may be written under this name: one plain file name.
bool IsDumpFileName(std::string_view name);
// The same; a refused name writes the console error (mode 3)
//     <command>: "<name>" is not a file name; the dump is written to dumps/ in the profile
bool CheckDumpFileName(std::string_view command, std::string_view name);
// The repository name of the dump: "@/dumps/<name>".
std::string DumpResource(std::string_view name);
// The dump's file on disk, "<profile>/dumps/<name>", its folder made when missing.
std::string DumpFilePath(std::string_view name);
// Writes the dump whole through the repository's replacing writer (an old dump of that name stays
// until the new one is complete); false when it could not be written.
bool WriteDump(std::string_view name, const std::string& text);

}  // namespace Utility
