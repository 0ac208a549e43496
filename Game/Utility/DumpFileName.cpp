/*
 * Checks the names of console dumps, turns them into a repository name or a disk path, and writes
 * the dump. DumpResource, DumpFilePath and WriteDump take the name as given, so it must pass
 * IsDumpFileName or CheckDumpFileName first.
 */
#include "Game/Utility/DumpFileName.h"

#include <filesystem>
#include <system_error>

#include "engine/core/ConsoleWriter.h"
#include "engine/io/FileStream.h"
#include "engine/io/GetStream.h"
#include "engine/platform/ProfileFolder.h"

namespace Utility {

bool IsDumpFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The colon is refused too, because a Windows path such as "C:x" names a drive without any
    // slash.
    return name.find_first_of("/\\:") == std::string_view::npos;
}

bool CheckDumpFileName(std::string_view command, std::string_view name) {
    if (IsDumpFileName(name)) return true;
    xConsole::eWriter(xConsole::MODE_ERROR) << command << ": \"" << name
                                            << "\" is not a file name; the dump is written to dumps/ in the profile"
                                            << xConsole::endl;
    return false;
}

std::string DumpResource(std::string_view name) { return "@/dumps/" + std::string(name); }

bool WriteDump(std::string_view name, const std::string& text) {
    auto stream = xIo::GetStream(DumpResource(name), xIo::STREAM_WRITE);
    // A short write returns before Close, so it is reported as a failure.
    if (!stream || stream->Write(text.data(), text.size()) != text.size()) return false;
    // A file on disk is put in place only here; say so when that fails.
    auto* file = dynamic_cast<xIo::eFileStream*>(stream.get());
    // A stream that is not a disk file counts as written once it has taken the bytes.
    return !file || file->Close();
}

std::string DumpFilePath(std::string_view name) {
    const std::filesystem::path folder = std::filesystem::path(xIo::ProfilePath()) / "dumps";
    std::error_code error;
    // With an error code the call does not throw; the path is returned even when the folder could
    // not be made.
    std::filesystem::create_directories(folder, error);
    return (folder / std::string(name)).string();
}

}  // namespace Utility
