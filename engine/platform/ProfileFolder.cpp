#include "engine/platform/ProfileFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace xIo {
namespace {
std::string& Name() {
    static std::string name = "Tarvane2";
    return name;
}
}  // namespace

void ProfileName(const std::string& name) { Name() = name; }
const std::string& ProfileName() { return Name(); }

std::string ProfilePath() {
    if (const char* dir = std::getenv("TARVANE_PROFILE_DIR"); dir && *dir) return dir;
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
