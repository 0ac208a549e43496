/*
 * Builds the names of files that stand beside a target and reads the process id back out of them,
 * so that leftovers of ended processes can be told from files still in use. SideName and
 * SideNameProcess must keep to the same form, because both the clean-up and the check for another
 * process's file rest on that parse. Whether a process still exists is asked with signal 0, which
 * delivers nothing.
 */
#include "engine/platform/SideFile.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace xPlatform {
namespace {

// One count for all targets. The atomic increment gives each call its own number, also across
// threads, starting at 1.
std::atomic<unsigned long> g_sideNamesTaken{0};

bool SideAllDigits(std::string_view text) {
    // Up to 18 digits fit a 64-bit long, so the std::stol on the process id cannot overflow.
    if (text.empty() || text.size() > 18) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A process that cannot be signalled for want of rights still runs; only "no such process" is gone.
bool SideProcessGone(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

std::string SideName(const std::string& target, std::string_view suffix) {
    const unsigned long serial = ++g_sideNamesTaken;
    return target + "." + std::to_string(static_cast<long>(::getpid())) + "-" + std::to_string(serial) + std::string(suffix);
}

long SideNameProcess(std::string_view fileName, std::string_view targetName) {
    if (targetName.empty() || fileName.size() <= targetName.size() + 1) return -1;
    // The dot must follow the target's name directly, so "real.txt2.47-1.new~" is no side file of
    // "real.txt".
    if (fileName.substr(0, targetName.size()) != targetName || fileName[targetName.size()] != '.') return -1;
    std::string_view rest = fileName.substr(targetName.size() + 1);
    if (rest.ends_with(NEW_SIDE_SUFFIX)) rest.remove_suffix(NEW_SIDE_SUFFIX.size());
    else if (rest.ends_with(OLD_SIDE_SUFFIX)) rest.remove_suffix(OLD_SIDE_SUFFIX.size());
    else return -1;
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !SideAllDigits(rest.substr(0, dash)) || !SideAllDigits(rest.substr(dash + 1))) return -1;
    return std::stol(std::string(rest.substr(0, dash)));
}

bool HeldByAnotherProcess(std::string_view fileName) {
    std::string_view rest = fileName;
    if (rest.ends_with(NEW_SIDE_SUFFIX)) rest.remove_suffix(NEW_SIDE_SUFFIX.size());
    else if (rest.ends_with(OLD_SIDE_SUFFIX)) rest.remove_suffix(OLD_SIDE_SUFFIX.size());
    else return false;
    // Once the suffix is off, the last dot is the one before the process id, so a target may hold
    // dots itself: "a.b.12-3.new~" gives the target "a.b".
    const std::size_t dot = rest.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const long pid = SideNameProcess(fileName, fileName.substr(0, dot));
    return pid > 0 && pid != static_cast<long>(::getpid()) && !SideProcessGone(pid);
}

void RemoveStaleSideFiles(const std::string& target) {
    const std::size_t slash = target.find_last_of('/');
    // A bare name is looked for in the current folder, and "/name" in the root, where cutting at
    // the slash would leave an empty path.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const long self = static_cast<long>(::getpid());
    while (const dirent* entry = ::readdir(dir)) {
        const long pid = SideNameProcess(entry->d_name, name);
        // Passes over names that are no side file of this target, this process's own files, and
        // those whose process still exists.
        if (pid < 0 || pid == self || !SideProcessGone(pid)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat info {};
        // Never a folder, and a link goes itself, never what it points at.
        if (::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) ::unlink(path.c_str());
    }
    ::closedir(dir);
}

}  // namespace xPlatform
