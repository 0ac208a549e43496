/*
 * Gathers matching item names once, in the constructor, into a sorted list without duplicates. The
 * argument is split into a folder and an optional mask, candidates come from the repository's
 * ordered items and, for profile names, from the disk as well, and mask and pattern then thin them
 * out.
 */
#include "engine/io/Select.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/io/DiskLookup.h"
#include "engine/io/Name.h"
#include "engine/io/NameItem.h"
#include "engine/io/Repository.h"
#include "engine/io/Wildcard.h"
#include "engine/platform/ProfileFolder.h"

namespace xIo::xRepository {

namespace {
// The folder must start with "@/", since two characters are cut off to get the path below the
// profile folder. A folder missing on the disk adds nothing.
void AddProfileFiles(const std::string& folder, std::vector<std::string>& keys) {
    namespace fs = std::filesystem;
    bool exists = false;
    const std::string disk = FindOnDisk(ProfilePath(), std::string_view(folder).substr(2), &exists);
    std::error_code ec;
    if (!exists || !fs::is_directory(disk, ec)) return;
    // An error while stepping ends the walk quietly and keeps the keys found so far.
    for (fs::recursive_directory_iterator it(disk, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        keys.push_back(JoinName(folder, NormalizeName(fs::relative(it->path(), disk, ec).generic_string())));
    }
}
}  // namespace

eSelect::eSelect(std::string_view folderOrMask, std::string_view pattern) {
    std::string mask;
    std::string text = NormalizeName(folderOrMask);
    if (HasWildcard(text)) {
        const auto wild = text.find_first_of("*?");
        const auto slash = text.rfind('/', wild);
        mask = slash == std::string::npos ? text : text.substr(slash + 1);
        text = slash == std::string::npos ? std::string("/") : text.substr(0, slash + 1);
    }
    std::string folder = Name(text.empty() ? std::string_view("/") : std::string_view(text));
    if (folder.empty()) throw std::invalid_argument("Bad resource name \"" + std::string(folderOrMask) + "\"");

    const auto& items = Items();
    if (mask.empty() && !folder.ends_with('/') && items.count(folder)) {
        m_keys.push_back(folder);
    } else {
        // The slash keeps "/map" from also taking in "/map2/x".
        if (!folder.ends_with('/')) folder += '/';
        // Names sharing a prefix are neighbours in the ordered items, so the walk can stop at the
        // first that differs.
        for (auto it = items.lower_bound(folder); it != items.end() && it->first.starts_with(folder); ++it)
            m_keys.push_back(it->first);
        if (folder.starts_with("@/")) AddProfileFiles(folder, m_keys);
    }

    const std::string filePattern = NormalizeName(pattern);
    std::erase_if(m_keys, [&](const std::string& key) {
        if (!mask.empty() && !WildcardMatch(mask, std::string_view(key).substr(folder.size()))) return true;
        return !filePattern.empty() && !WildcardMatch(filePattern, GetItem(key, IO_NAME_EXTENSION));
    });
    // The disk's keys were appended behind the repository's and may repeat them; unique drops only
    // neighbours, so the sort has to come first.
    std::sort(m_keys.begin(), m_keys.end());
    m_keys.erase(std::unique(m_keys.begin(), m_keys.end()), m_keys.end());
}

}  // namespace xIo::xRepository
