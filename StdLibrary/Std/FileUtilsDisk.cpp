// Files and folders on the real disk.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/Wildcard.h"

namespace FileUtils {
namespace {

// Both separators are needed here because ForceDirectories splits the path as given, without
// ToHostPath.
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDrive(const std::string& component) {
    return component.size() == 2 && component[1] == ':';
}

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

// A search for a wildcard name finds the entries of its folder that match its last part.
bool AnyEntryMatches(const std::string& hostPath) {
    const auto slash = hostPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : hostPath.substr(0, slash));
    const std::string pattern = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
    // Wildcards are supported in the last part only; a folder part holding one matches nothing.
    if (HasWildcard(folder)) return false;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        // These two entries are in ordinary folders even when nothing else is, so "*" would
        // otherwise match in an empty one.
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        if (StdLib::WildcardMatch(entry->d_name, pattern.c_str())) {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

std::string CurrentFolder() {
    std::string buffer(256, '\0');
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return std::string();
        // ERANGE means the name did not fit, so the buffer doubles (256, 512, 1024) until it does.
        // Any other error ends with the empty string, which callers take as failure.
        buffer.resize(buffer.size() * 2);
    }
    // Going through the C string drops the unused zeros after the name.
    return buffer.c_str();
}

// Without trailing separators ("/" stays the root).
std::string HomeFolder() {
    std::string home;
    // A set, non-empty HOME wins over the user database; with neither, the result stays empty and
    // callers report failure.
    if (const char* variable = std::getenv("HOME"); variable && *variable) home = variable;
    else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) home = user->pw_dir;
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home;
}

}  // namespace

std::string ToHostPath(const std::string& path) {
    std::string result = path;
    for (char& c : result)
        if (c == '\\') c = '/';
    // The separators are already '/', so one test covers both spellings. "C:\maps\a.xml" becomes
    // "/maps/a.xml" and "C:" becomes "/", but "C:a.xml" has no separator after the drive and stays
    // as it is.
    if (result.size() >= 2 && result[1] == ':' && (result.size() == 2 || result[2] == '/'))
        result = result.size() == 2 ? "/" : result.substr(2);
    return result;
}

std::string GetExecutablePath() {
    std::string buffer(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink adds no terminating zero and cuts a long name silently. A completely filled buffer
    // may therefore hold a cut name and is refused like an error.
    if (n <= 0 || static_cast<size_t>(n) >= buffer.size()) return std::string();
    buffer.resize(static_cast<size_t>(n));
    return buffer;
}

std::string GetExecutableFolder() { return ExtractFilePath(GetExecutablePath()); }

bool DirectoryExists(const char* name) {
    if (!name || !*name) return false;
    struct stat info;
    return stat(ToHostPath(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
bool DirectoryExists(const std::string& name) { return DirectoryExists(name.c_str()); }

bool FileExists(const char* name) {
    if (!name || !*name) return false;
    const std::string hostPath = ToHostPath(name);
    if (HasWildcard(hostPath)) return AnyEntryMatches(hostPath);
    struct stat info;
    return stat(hostPath.c_str(), &info) == 0;
}
bool FileExists(const std::string& name) { return FileExists(name.c_str()); }

bool GetFileWriteTime(const char* name, std::int64_t& time) {
    time = 0;
    if (!name || !*name) return false;
    const int fd = open(ToHostPath(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    // A folder can be opened read-only too, so it is excluded here. Asking through the descriptor
    // describes the very file that was opened.
    const bool ok = fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    close(fd);
    if (!ok) return false;
    // The seconds are widened before the multiplication: 5 s and 20 ns give 5000000020, which 32
    // bits could not hold.
    time = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

int CompareFileTimes(const char* first, const char* second) {
    std::int64_t firstTime = 0;
    std::int64_t secondTime = 0;
    const bool hasFirst = GetFileWriteTime(first, firstTime);
    const bool hasSecond = GetFileWriteTime(second, secondTime);
    if (hasFirst && hasSecond) return firstTime < secondTime ? -1 : (firstTime > secondTime ? 1 : 0);
    if (hasFirst) return -1;
    if (hasSecond) return 1;
    return 0;
}

bool GetDocumentsFolder(std::string& folder) {
    if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"); documents && *documents) {
        folder = documents;
        return true;
    }
    const std::string home = HomeFolder();
    if (home.empty()) return false;
    // A home of "/" is replaced by nothing so that the result is "/Documents" and not
    // "//Documents".
    folder = (home == "/" ? "" : home) + "/Documents";
    return true;
}

bool GetProfileFolderName(std::string& name) {
    const std::string home = HomeFolder();
    if (home.empty()) return false;
    const auto slash = home.rfind('/');
    // "/home/player" gives "player"; a home of "/" gives an empty name and still counts as
    // success.
    name = slash == std::string::npos ? home : home.substr(slash + 1);
    return true;
}

// Walks the path component by component as the system always did (a drive component goes to
// that drive's root, empty components are skipped), but builds each folder's absolute name
// instead of changing into it, so other threads never see the working folder move.
bool ForceDirectories(const char* path) {
    if (!path || !*path) return false;
    std::string folder;
    if (IsSeparator(path[0])) {
        folder = "/";
    } else {
        // A relative path starts from the working folder, and so does one with a drive until its
        // first component resets the name to "/". From "/srv", "maps\new" creates "/srv/maps" and
        // then "/srv/maps/new".
        folder = CurrentFolder();
        if (folder.empty()) return false;
    }
    const char* start = path;
    while (true) {
        const char* end = start;
        while (*end && !IsSeparator(*end)) ++end;
        const std::string component(start, end);
        if (IsDrive(component)) {
            folder = "/";
        } else if (!component.empty()) {
            if (folder.back() != '/') folder += '/';
            folder += component;
            // An existing entry is no error at this point, but it may be a plain file; the stat
            // below decides whether the walk can go on. Folders made before a failure are left in
            // place.
            if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
            struct stat info;
            if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
        }
        // The test comes after the component is handled, so the last one is created too; stepping
        // past the zero would read beyond the text.
        if (!*end) break;
        start = end + 1;
    }
    return true;
}
bool ForceDirectories(const std::string& path) { return ForceDirectories(path.c_str()); }

}  // namespace FileUtils
