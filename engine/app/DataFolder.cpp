/*
 * Turns the names the game uses into disk paths below one stored folder, and probes files through
 * the same rule.
 */
#include "engine/app/DataFolder.h"

#include <algorithm>
#include <fstream>

namespace xApp {

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}
}  // namespace

void SetDataFolder(const std::string& folder) { Folder() = folder; }
const std::string& DataFolder() { return Folder(); }

std::string ResolveDataPath(const std::string& name) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (Folder().empty() || (!path.empty() && path[0] == '/')) return path;
    constexpr std::string_view root = "resource";
    if (path == root) return Folder();
    // With the folder "/game", "resource/x" gives "/game/x", while "resource.std" has no slash
    // after the prefix and gives "/game/resource.std".
    if (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/')
        path = path.substr(root.size() + 1);
    return Folder() + "/" + path;
}

bool ProbeFile(const std::string& name) {
    // Tested on the name as given, before it would be joined to the data folder.
    if (name.rfind("CdRom0:", 0) == 0) return false;
    std::ifstream file(ResolveDataPath(name), std::ios::binary);
    return file.is_open();
}

}  // namespace xApp
