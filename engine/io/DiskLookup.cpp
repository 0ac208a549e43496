/*
 * Walks a relative name part by part below a root, preferring the exact spelling and scanning the
 * folder only when that is absent. After the first part that can't be found, the rest is appended
 * without asking the disk.
 */
#include "engine/io/DiskLookup.h"

#include <filesystem>

#include "engine/io/Name.h"

namespace xIo {

std::string FindOnDisk(const std::string& root, std::string_view relative, bool* exists) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path(root);
    bool found = fs::exists(path, ec);
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view part = relative.substr(start, end - start);
        start = end + 1;
        // Leading, doubled and trailing slashes give empty parts: "a//b/" walks only "a" and "b".
        if (part.empty()) continue;
        fs::path next = path / std::string(part);
        if (found && !fs::exists(next, ec)) {
            found = false;
            if (fs::is_directory(path, ec)) {
                for (const auto& entry : fs::directory_iterator(path, ec)) {
                    // Only the disk's spelling is normalised, so the caller must pass the relative
                    // name already normalised.
                    if (NormalizeName(entry.path().filename().string()) == part) {
                        next = entry.path();
                        found = true;
                        break;
                    }
                }
            }
        }
        path = std::move(next);
    }
    if (exists) *exists = found;
    std::string out = path.string();
    if (!relative.empty() && relative.back() == '/' && (out.empty() || out.back() != '/')) out += '/';
    return out;
}

}  // namespace xIo
