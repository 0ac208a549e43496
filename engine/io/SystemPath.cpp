#include "engine/io/SystemPath.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/platform/KillPoint.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/platform/SideFile.h"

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

// Whether a swap of two names was refused as such (a file system or kernel without it), so that
// the folder is to be replaced in two renames instead.
bool SwapRefused(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EXDEV; }

bool Inside(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator of the folder
        if (p == path.end() || *p != *f) return false;
    }
    return p != path.end();
}

// Removes the file, or the folder with everything below it, but a file another process is writing
// or keeps aside (a side file, SideFile.h) and so the folders that hold one: that write then ends
// whole, as if it came after the deletion. Links are removed themselves. Counts what it removed;
// `whole` tells whether nothing was left, `why` (when empty) takes the first failure's reason.
std::size_t RemoveTree(const fs::path& path, bool& whole, std::string& why) {
    std::error_code ec;
    auto failed = [&](std::size_t removed) {
        if (why.empty() && ec) why = format("cannot remove \"%1%\": %2%", path.string(), ec.message()).str();
        whole = false;
        return removed;
    };
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec) return 0;  // gone meanwhile
    std::size_t removed = 0;
    if (fs::is_directory(status)) {
        bool all = true;
        for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) removed += RemoveTree(it->path(), all, why);
        if (ec || !all) return failed(removed);
    } else if (xPlatform::HeldByAnotherProcess(path.filename().string())) {
        whole = false;
        return 0;
    }
    if (fs::remove(path, ec) && !ec) {
        xPlatform::KillPoint("remove");
        return removed + 1;
    }
    return failed(removed);
}

// Removes the old folder a replace put aside. What stays is said by the caller, the replace being
// made: `leftover` takes the first failure's reason with its path, and where the rest stays.
void RemoveReplaced(const fs::path& folder, std::string* leftover) {
    bool whole = true;
    std::string why;
    RemoveTree(folder, whole, why);
    if (!why.empty() && leftover) *leftover = why + "; what is left stays in " + folder.string();
}

}  // namespace

bool Delete(std::string_view text, bool recursive, std::string* why) {
    std::string reason;
    if (!why) why = &reason;
    why->clear();
    std::error_code ec;
    const fs::path profile = fs::weakly_canonical(ProfilePath(), ec);
    const fs::path path = Resolved(text);
    if (ec || path.empty() || profile.empty() || !Inside(path, profile)) {
        xDebug::Error("engine/io/SystemPath", __LINE__,
                      format("refused to delete \"%1%\": it is not inside the profile folder", std::string(text)));
        return false;
    }
    if (!fs::exists(fs::symlink_status(path, ec))) return false;
    if (recursive) {
        bool whole = true;
        return RemoveTree(path, whole, *why) > 0;
    }
    if (fs::remove(path, ec) && !ec) return true;
    if (ec) *why = format("cannot remove \"%1%\": %2%", path.string(), ec.message()).str();
    return false;
}

bool ReplaceFolder(std::string_view newText, std::string_view targetText, std::string& error, std::string* leftover) {
    if (leftover) leftover->clear();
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
    // Where the file system can, the two folders swap names in one step, so that a reader in
    // another process (a save being listed or loaded) finds the old folder or the new one, never
    // neither; the old one, now under the new one's name, then goes.
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        RemoveReplaced(fresh, leftover);
        return true;
    }
    const int swapError = errno;
    // With no target there is nothing to swap with: the new folder simply takes its name.
    if (swapError != ENOENT && !SwapRefused(swapError)) {
        error = format("cannot rename \"%1%\" to \"%2%\": %3%", fresh.string(), target.string(),
                       std::generic_category().message(swapError))
                    .str();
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
    if (hadOld) RemoveReplaced(old, leftover);
    return true;
}

}  // namespace xIo::xSystem::xPath
