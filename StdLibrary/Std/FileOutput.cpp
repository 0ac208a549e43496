/*
 * Writes log text to a file, keeping the previous run's file under a second name. Both
 * constructors store the flags and end in Open, which settles the full name, creates its folder,
 * moves an earlier log aside and opens a fresh one. Write then works on that stream and drops text
 * when it did not open.
 */
#include "StdLibrary/Std/FileOutput.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/CodePage.h"
#include "engine/platform/Debugger.h"
#include "engine/platform/ProfileFolder.h"

namespace LogManager {
namespace {

// Keeps the previous run's log as "<name>.old"; the one before it is lost. Failures are ignored:
// the log is opened anyway.
void RotateToOld(const std::string& fullName) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(fullName, ec)) return;
    const std::string backup = fullName + ".old";
    // The old backup goes first, so the rename does not depend on how the host treats an existing
    // target.
    if (fs::exists(backup, ec)) fs::remove(backup, ec);
    fs::rename(fullName, backup, ec);
}

// Only '/' splits the name: "logs/run.log" creates "logs", while a bare name or one directly under
// the root needs no folder.
void CreateFolderOf(const std::string& fullName) {
    const size_t slash = fullName.rfind('/');
    if (slash == std::string::npos || slash == 0) return;
    const std::string folder = fullName.substr(0, slash);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directories(folder, ec);
}

std::string Narrow(const wchar_t* name) {
    std::string narrow;
    if (name) xPlatform::WideToMultiByte(xPlatform::CP_THREAD_ACP, name, narrow);
    return narrow;
}

}  // namespace

// The flags are set before the body runs because Open reads them.
FileOutput::FileOutput(const char* fileName, int32_t flags) : m_flags(flags) { Open(fileName ? fileName : ""); }

FileOutput::FileOutput(const wchar_t* fileName, int32_t flags) : m_flags(flags) { Open(Narrow(fileName)); }

FileOutput::~FileOutput() = default;

void FileOutput::Open(const std::string& fileName) {
    m_fullName = (m_flags & RelativeToExecutable) ? xPlatform::ExecutableFolder() + "/" + fileName : fileName;
    // The order matters: opening a stream creates no folders, and truncation would erase the
    // earlier log if it had not been renamed by then.
    CreateFolderOf(m_fullName);
    RotateToOld(m_fullName);
    m_file.open(m_fullName, std::ios::out | std::ios::trunc | std::ios::binary);
    if (m_file.is_open()) return;

    if (IsBuildingChannels()) {
        // The channels do not exist yet: an assertion report would come back to them.
        const std::string report = m_fullName + ": Cannot create log file\n";
        std::fputs(report.c_str(), stderr);
        xPlatform::OutputDebugString(report.c_str());
        return;
    }
    const std::ofstream& fs = m_file;
    AssertEx(fs.is_open(), "Cannot create log file");
}

void FileOutput::Write(const char* text) {
    if (!text || !m_file.is_open()) return;
    if (m_flags & TimePrefix) {
        // The ticks are milliseconds, so 1234 elapsed prints as "1.2340: ".
        const uint32_t elapsed = xPlatform::RealTickCount() - GetStartTick();
        char prefix[32];
        std::snprintf(prefix, sizeof(prefix), "%.4f: ", elapsed * 0.001);
        m_file << prefix;
    }
    m_file << text;
    if (m_flags & FlushEachWrite) m_file.flush();
}

}  // namespace LogManager
