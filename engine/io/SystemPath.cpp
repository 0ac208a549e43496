#include "engine/io/SystemPath.h"

#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/platform/ProfileFolder.h"

namespace xIo::xSystem::xPath {

namespace {
namespace fs = std::filesystem;

// The path with its folders resolved and its last part as written; empty when it has none.
fs::path Resolved(std::string_view text) {
    std::string trimmed(text);
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const fs::path path(trimmed);
    const fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..") return {};
    std::error_code ec;
    const fs::path parent = fs::weakly_canonical(fs::absolute(path, ec).parent_path(), ec);
    if (ec) return {};
    return parent / name;
}

bool Inside(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator of the folder
        if (p == path.end() || *p != *f) return false;
    }
    return p != path.end();
}

}  // namespace

bool Delete(std::string_view text, bool recursive) {
    std::error_code ec;
    const fs::path profile = fs::weakly_canonical(ProfilePath(), ec);
    const fs::path path = Resolved(text);
    if (ec || path.empty() || profile.empty() || !Inside(path, profile)) {
        xDebug::Error("engine/io/SystemPath", __LINE__,
                      format("refused to delete \"%1%\": it is not inside the profile folder", std::string(text)));
        return false;
    }
    if (!fs::exists(fs::symlink_status(path, ec))) return false;
    if (recursive) return fs::remove_all(path, ec) > 0 && !ec;
    return fs::remove(path, ec) && !ec;
}

}  // namespace xIo::xSystem::xPath
