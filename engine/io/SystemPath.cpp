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

bool ReplaceFolder(std::string_view newText, std::string_view targetText, std::string& error) {
    std::error_code ec;
    const fs::path profile = fs::weakly_canonical(ProfilePath(), ec);
    const fs::path fresh = Resolved(newText);
    const fs::path target = Resolved(targetText);
    if (ec || profile.empty() || fresh.empty() || target.empty() || !Inside(fresh, profile) || !Inside(target, profile)) {
        error = format("refused to replace \"%1%\": it is not inside the profile folder", std::string(targetText)).str();
        return false;
    }
    if (!fs::is_directory(fs::symlink_status(fresh, ec))) {
        error = format("\"%1%\" is not a folder", fresh.string()).str();
        return false;
    }
    fs::path old = target;
    old += ".old~";
    fs::remove_all(old, ec);
    const bool hadOld = fs::exists(fs::symlink_status(target, ec));
    if (hadOld) {
        fs::rename(target, old, ec);
        if (ec) {
            error = format("cannot move \"%1%\" aside: %2%", target.string(), ec.message()).str();
            return false;
        }
    }
    fs::rename(fresh, target, ec);
    if (ec) {
        error = format("cannot rename \"%1%\" to \"%2%\": %3%", fresh.string(), target.string(), ec.message()).str();
        std::error_code back;
        if (hadOld) fs::rename(old, target, back);
        return false;
    }
    if (hadOld) fs::remove_all(old, ec);
    return true;
}

}  // namespace xIo::xSystem::xPath
