/*
 * Gives the interface library access to repository resources by name. Open and Exists deal with
 * one resource, while FindFiles gathers names from the repository's table and, if asked, from the
 * disk. Both sources pass the same folder and mask test and meet in one sorted set.
 */
#include "Game/Utility/ZQ_FileStreamProvider.h"

#include <set>

#include "Game/Utility/ZORFileStreamIn.h"
#include "StdLibrary/Std/FileUtils.h"
#include "engine/io/Name.h"
#include "engine/io/Repository.h"
#include "engine/io/Wildcard.h"

namespace Game {

std::unique_ptr<StdLib::IStreamIn> ZQ_FileStreamProvider::Open(const std::string& name) {
    auto stream = std::make_unique<Utility::ZORFileStreamIn>(name.c_str());
    if (!stream->IsOpened()) return nullptr;
    return stream;
}

bool ZQ_FileStreamProvider::Exists(const std::string& name) {
    return xIo::xRepository::Exist(xIo::eResourceName(name).str());
}

void ZQ_FileStreamProvider::FindFiles(const std::string& folder, const std::string& mask, bool searchFileSystem,
                                      std::vector<std::string>& result) {
    std::string name = xIo::xRepository::Name(FileUtils::NormalizePath(folder, false));
    // This test must come before the slash is removed: afterwards an empty name means the root.
    if (name.empty()) return;
    // The root's own files then have the empty folder part.
    if (name.back() == '/') name.pop_back();
    const std::string lowerMask = xIo::NormalizeName(mask);
    const auto matches = [&](const std::string& item) {
        // The folder must be equal before the name is cut: for "/ui" and "/ui/a.xml", substr(4)
        // leaves "a.xml" for the mask.
        return FileUtils::ExtractFilePath(item) == name &&
               xIo::WildcardMatch(lowerMask, std::string_view(item).substr(name.size() + 1));
    };

    std::set<std::string> found;
    const auto& items = xIo::xRepository::Items();
    // The table is ordered, so names sharing the prefix lie together. The prefix "/ui" also lets
    // in "/ui2/a.xml" and subfolders, which the folder test drops.
    for (auto item = items.lower_bound(name); item != items.end() && item->first.compare(0, name.size(), name) == 0;
         ++item) {
        if (matches(item->first)) found.insert(item->first);
    }
    if (searchFileSystem) {
        const std::string disk = xIo::xRepository::File(name.empty() ? "/" : name);
        std::vector<std::string> files;
        if (!disk.empty()) FileUtils::ListFilesByMask(disk, "*", false, files);
        for (const std::string& file : files) {
            const std::string item = xIo::JoinName(name.empty() ? "/" : name, xIo::NormalizeName(file));
            // Only what the repository can open: a stray file beside mounted data is not a resource.
            if (matches(item) && xIo::xRepository::Exist(item)) found.insert(item);
        }
    }
    // Appended, so names the caller already has in the result stay.
    result.insert(result.end(), found.begin(), found.end());
}

}  // namespace Game
