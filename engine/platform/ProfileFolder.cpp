#include "engine/platform/ProfileFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace xIo {
namespace {
std::string& Name() {
    static std::string name = "Tarvane2";
    return name;
}

// The folder the run started in, taken once: a relative profile folder is taken against it, so the
// logs (opened at load time), the profiles and the saves are in one folder, wherever the run is
// later. Empty when it cannot be known (a folder removed under the run).
const std::string& StartFolder() {
    static const std::string folder = [] {
        std::error_code ec;
        const std::filesystem::path path = std::filesystem::current_path(ec);
        return ec ? std::string() : path.string();
    }();
    return folder;
}
// At load time at the latest.
[[maybe_unused]] const bool g_startFolderTaken = !StartFolder().empty();
}  // namespace

void ProfileName(const std::string& name) { Name() = name; }
const std::string& ProfileName() { return Name(); }

std::string ProfilePath() {
    if (const char* dir = std::getenv("TARVANE_PROFILE_DIR"); dir && *dir) {
        if (dir[0] == '/' || StartFolder().empty()) return dir;
        return (std::filesystem::path(StartFolder()) / dir).lexically_normal().string();
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + Name();
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/" + Name();
}

}  // namespace xIo

namespace xPlatform {
std::string ExecutableFolder() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) return ".";
    std::string path(buffer, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}
}  // namespace xPlatform
