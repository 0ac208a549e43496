#include "engine/io/DiskName.h"

#include <filesystem>

#include "engine/io/Repository.h"

namespace xIo::xRepository {

std::string DiskName(std::string_view name) {
    // Either separator, as resource names take both (the interface asks for \map\<level>\minimap.dds).
    const bool resource = name.starts_with('/') || name.starts_with('\\') || name.starts_with("@/") || name.starts_with("@\\");
    if (!resource) return std::string(name);
    const std::string canonical = Name(name);
    if (canonical.empty()) return std::string(name);
    if (!canonical.starts_with("@/") && Items().count(canonical) == 0) {
        // A disk path where a name was expected (a file read outside the repository) is already
        // what the player can find.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(name), ec)) return std::string(name);
    }
    const std::string path = File(canonical);
    return path.empty() ? std::string(name) : path;
}

}  // namespace xIo::xRepository
