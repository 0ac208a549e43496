/*
 * Turns loose names into canonical profile names; the editor variant puts "/editor/" in front and
 * makes the parent folder on the disk, so that a write can follow.
 */
#include "engine/io/ProfileResource.h"

#include <filesystem>
#include <system_error>

#include "engine/io/Name.h"
#include "engine/io/Repository.h"

namespace xIo {

std::string ProfileResource(std::string_view name, bool mustExist) {
    std::string text(name);
    // Lets a name that already has the prefix pass: "@/x" becomes "/x", then "@//x", and Name
    // drops the empty part to give "@/x".
    if (text.starts_with('@')) text.erase(0, 1);
    const std::string canonical = xRepository::Name("@/" + text);
    if (canonical.empty()) return {};
    if (mustExist && !xRepository::Exist(canonical)) return {};
    return canonical;
}

std::string EditorResource(std::string_view name) {
    const std::string resource = ProfileResource(JoinName("/editor/", name), false);
    if (resource.empty()) return {};
    const std::string file = xRepository::File(resource);
    std::error_code error;
    if (!file.empty()) std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    return resource;
}

}  // namespace xIo
