/*
 * Keeps a process-wide table from canonical names to disk files, filled by mounting, and answers
 * lookups from it. Exist, File and Delete canonicalise the caller's name first, while ReadPath,
 * WritePath and Indexed expect a canonical one. A lookup tries the table, then the profile folder
 * for "@/" names; finding a place to write goes on to the latest folder mount that covers the
 * name. Profile files are looked for on the disk at the time of the call and need no table entry.
 * Mount order matters, because a later entry replaces an earlier one of the same name.
 */
#include "engine/io/Repository.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/DiskLookup.h"
#include "engine/io/MemoryFolder.h"
#include "engine/io/Name.h"
#include "engine/platform/ProfileFolder.h"

namespace xIo::xRepository {

std::set<std::string> skip_exts;

namespace {
namespace fs = std::filesystem;

struct eState {
    std::vector<eMount> mounts;
    std::map<std::string, eItem> items;
};

eState& State() {
    static eState state;
    return state;
}

bool IsProfileName(const std::string& canonical) { return canonical.starts_with("@/"); }

// A part that names a drive or a device: "c:", "CdRom0:".
bool IsDrive(std::string_view part) { return part.find(':') != std::string_view::npos; }

// The dot is part of the key looked up, so "a/x.xsd" is tested as ".xsd". The name must already be
// in lower case, as the set's entries are.
bool Skipped(const std::string& lowerFile) {
    const auto dot = lowerFile.rfind('.');
    return dot != std::string::npos && skip_exts.count(lowerFile.substr(dot)) != 0;
}

void ScanFolder(const std::string& folder, const std::string& resource, int mount) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Disk order is arbitrary; two files that differ only in case resolve the same way every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // The key is normalised but the stored path keeps the disk's spelling, which a
        // case-sensitive disk needs to open the file.
        const std::string relative = NormalizeName(fs::relative(file, folder, ec).generic_string());
        if (ec || Skipped(relative)) continue;
        // Assignment replaces an existing entry: this is how a later mount shadows an earlier one,
        // and how the last of two files differing in case wins within one folder.
        State().items[JoinName(resource, relative)] = eItem{file.string(), mount};
    }
}

// The latest folder mount whose resource name covers `canonical`, with the rest of the name.
const eMount* CoveringFolder(const std::string& canonical, std::string* rest) {
    const auto& mounts = State().mounts;
    for (auto it = mounts.rbegin(); it != mounts.rend(); ++it) {
        // A single-file mount covers no other name.
        if (it->file) continue;
        const std::string prefix = it->resource.ends_with('/') ? it->resource : it->resource + "/";
        // The added slash stops "/gamedata" from covering "/gamedata2/x". The second test lets the
        // folder itself match without its trailing slash, and the rest is then empty.
        if (canonical.starts_with(prefix) || canonical + "/" == prefix) {
            *rest = canonical.size() > prefix.size() ? canonical.substr(prefix.size()) : std::string();
            return &*it;
        }
    }
    return nullptr;
}

// Needs a name starting with "@/", whose two characters are cut off before the search below the
// profile folder.
std::string ProfileDisk(const std::string& canonical, bool* exists) {
    return FindOnDisk(ProfilePath(), std::string_view(canonical).substr(2), exists);
}
}  // namespace

// Walks the parts between slashes and rebuilds the name from those that count, so "A\\.//B" comes
// out as "/a/b".
std::string Name(std::string_view text) {
    if (text.empty()) return {};
    std::string normal = NormalizeName(text);
    if (normal.find('\0') != std::string::npos) return {};
    std::string_view rest = normal;
    // "@" marks the profile storage only when it stands alone or before a slash; "@x" is an
    // ordinary name and becomes "/@x".
    const bool profile = rest.starts_with('@') && (rest.size() == 1 || rest[1] == '/');
    if (profile) rest.remove_prefix(1);
    std::string out(profile ? "@/" : "/");
    bool first = true;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        const std::string_view part = rest.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        // Empty and "." parts do not count as the first one, so "/./c:/x" is refused just like
        // "c:/x". A ".." part is refused wherever it stands.
        if (part == ".." || (first && IsDrive(part))) return {};
        first = false;
        out.append(part);
        out.push_back('/');
    }
    // The loop leaves a slash after the last part. The roots "/" and "@/" keep theirs; a longer
    // name keeps it only if the given text ended in one.
    if (out.size() > 2 || (out.size() == 2 && out[0] == '/')) {
        if (!(normal.ends_with('/'))) out.pop_back();
    }
    return out;
}

bool Mount(const std::string& diskPath, std::string_view resourcePath) {
    std::string resource = Name(resourcePath.empty() ? std::string_view("/") : resourcePath);
    if (resource.empty()) return false;
    std::error_code ec;
    auto& state = State();
    // Taken before the push below, so it is the position the new mount will have.
    const int index = static_cast<int>(state.mounts.size());
    if (fs::is_regular_file(diskPath, ec)) {
        if (resource.ends_with('/')) resource += NormalizeName(fs::path(diskPath).filename().string());
        state.mounts.push_back(eMount{diskPath, resource, true});
        state.items[resource] = eItem{diskPath, index};
        return true;
    }
    // Recorded before the disk is checked: a folder that does not exist yet still covers its
    // names, and WritePath can find a place in it.
    state.mounts.push_back(eMount{diskPath, resource, false});
    if (!fs::is_directory(diskPath, ec)) return false;
    ScanFolder(diskPath, resource, index);
    return true;
}

// A table entry decides alone: if its file has gone from the disk the answer is "", with no second
// search. A file put into a mounted folder from outside after the scan is not found either, as it
// has no entry.
std::string ReadPath(const std::string& canonical) {
    if (canonical.empty() || canonical.ends_with('/')) return {};
    std::error_code ec;
    const auto& items = State().items;
    if (auto it = items.find(canonical); it != items.end())
        return fs::is_regular_file(it->second.path, ec) ? it->second.path : std::string();
    if (IsProfileName(canonical)) {
        bool exists = false;
        std::string path = ProfileDisk(canonical, &exists);
        return exists && fs::is_regular_file(path, ec) ? path : std::string();
    }
    return {};
}

std::string WritePath(const std::string& canonical) {
    if (canonical.empty() || canonical.ends_with('/')) return {};
    const auto& items = State().items;
    // An existing item is written back to the file it was read from, even when a later folder
    // mount covers its name.
    if (auto it = items.find(canonical); it != items.end()) return it->second.path;
    if (IsProfileName(canonical)) return ProfileDisk(canonical, nullptr);
    std::string rest;
    const eMount* mount = CoveringFolder(canonical, &rest);
    return mount ? FindOnDisk(mount->disk, rest) : std::string();
}

void Indexed(const std::string& canonical, const std::string& path) {
    if (IsProfileName(canonical)) return;  // found on the disk at each call
    auto& items = State().items;
    // An item that is already known keeps its mount index; a new one gets -1, as no scan found it.
    if (auto it = items.find(canonical); it != items.end()) it->second.path = path;
    else items[canonical] = eItem{path, -1};
}

bool Exist(std::string_view name) {
    const std::string canonical = Name(name);
    if (canonical.empty()) return false;
    // A covering memory folder gives the whole answer; neither the table nor the disk is asked
    // after it.
    if (const eMemoryFolder* memory = eMemoryFolder::Covering(canonical)) return memory->Find(canonical) != nullptr;
    if (!canonical.ends_with('/') && !ReadPath(canonical).empty()) return true;
    const std::string folder = canonical.ends_with('/') ? canonical : canonical + "/";
    const auto& items = State().items;
    // The table is ordered, so the first key not below "/gamedata/" tells whether the folder holds
    // anything: if that key lacks the prefix, no key has it.
    if (auto it = items.lower_bound(folder); it != items.end() && it->first.starts_with(folder)) return true;
    if (IsProfileName(canonical)) {
        bool exists = false;
        const std::string path = ProfileDisk(folder, &exists);
        std::error_code ec;
        return exists && fs::is_directory(path, ec);
    }
    return false;
}

// The file need not exist: unlike ReadPath, this also answers with the place where the name would
// be written.
std::string File(std::string_view name) {
    const std::string canonical = Name(name);
    if (canonical.empty() || eMemoryFolder::Covering(canonical)) return {};
    const auto& items = State().items;
    if (auto it = items.find(canonical); it != items.end()) return it->second.path;
    if (IsProfileName(canonical)) return ProfileDisk(canonical, nullptr);
    std::string rest;
    const eMount* mount = CoveringFolder(canonical, &rest);
    if (!mount) return {};
    std::string path = FindOnDisk(mount->disk, rest);
    if (canonical.ends_with('/') && !path.ends_with('/')) path += '/';
    return path;
}

bool Delete(std::string_view name) {
    const std::string canonical = Name(name);
    if (canonical.empty() || canonical.ends_with('/')) return false;
    std::error_code ec;
    std::string path;
    auto& items = State().items;
    bool removed = false;
    if (auto it = items.find(canonical); it != items.end()) {
        // Copied before the erase, which destroys the entry that holds it.
        path = it->second.path;
        items.erase(it);
        removed = true;
    } else if (IsProfileName(canonical)) {
        path = ReadPath(canonical);
    }
    if (path.empty()) return removed;
    // Only the player's own storage is deleted from the disk; shipped data is never touched.
    const std::string profile = fs::weakly_canonical(ProfilePath(), ec).string() + "/";
    const std::string file = fs::weakly_canonical(path, ec).string();
    // The profile path ends in "/" here, so a sibling folder whose name merely begins the same
    // does not match. Dropping the table entry counts as a removal even when the disk file stays.
    if (!ec && file.starts_with(profile)) removed = fs::remove(file, ec) || removed;
    return removed;
}

const std::map<std::string, eItem>& Items() { return State().items; }
const std::vector<eMount>& Mounts() { return State().mounts; }

void Reset() {
    State().mounts.clear();
    State().items.clear();
    skip_exts.clear();
}

}  // namespace xIo::xRepository
