#include "Game/Utility/ZQ_FileStreamProvider.h"

#include <stdexcept>

#include "Game/Utility/ZORFileStreamIn.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/io/Name.h"
#include "engine/io/Repository.h"
#include "engine/io/Select.h"

namespace Game {

std::unique_ptr<StdLib::IStreamIn> ZQ_FileStreamProvider::Open(const std::string& name) {
    return std::make_unique<Utility::ZORFileStreamIn>(name.c_str());
}

bool ZQ_FileStreamProvider::Exists(const std::string& name) {
    return xIo::xRepository::Exist(xIo::eResourceName(name).str());
}

void ZQ_FileStreamProvider::GetFileList(const std::string& folder, const std::string& extension,
                                        bool engineSelection, std::vector<std::string>& result) {
    result.clear();
    result.reserve(16);
    if (engineSelection) {
        try {
            for (xIo::xRepository::eSelect select(xIo::eResourceName(folder).str(), ""); select.Valid();
                 select.Next())
                result.push_back(select.Key());
        } catch (const std::exception& error) {
            // The folder name comes from interface data; one that leaves the repository lists
            // nothing.
            StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Cannot list resource folder '" << folder
                                  << "': " << error.what() << std::endl;
            result.clear();
        }
        return;
    }
    std::string name = xIo::xRepository::Name(FileUtils::NormalizePath(folder, false));
    if (name.empty()) return;
    // The root's own files then have the empty folder part.
    if (name.back() == '/') name.pop_back();
    const auto& items = xIo::xRepository::Items();
    for (auto item = items.lower_bound(name); item != items.end() && item->first.compare(0, name.size(), name) == 0;
         ++item) {
        if (FileUtils::ExtractFilePath(item->first) == name &&
            FileUtils::HasExtension(item->first, extension))
            result.push_back(item->first);
    }
}

}  // namespace Game
